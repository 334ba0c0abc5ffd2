"""Every picture of the game, as Python that writes SVG. See docs/pictures.md."""
