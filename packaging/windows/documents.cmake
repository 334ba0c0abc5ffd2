# The zip's plain-text documents, for a player who opens the folder before playing: README.txt at the
# top, and the credits beside the licences, as docs/sound.md gives them. Their lines end as Windows's
# own text files do.

file(READ ${PROJECT_SOURCE_DIR}/docs/sound.md page)
if(NOT page MATCHES "\n## Credits\n\n([^#]+)")
    message(FATAL_ERROR "docs/sound.md has no credits")
endif()
string(STRIP "${CMAKE_MATCH_1}" POCKMIRE_CREDITS)
string(REPLACE "`" "" POCKMIRE_CREDITS "${POCKMIRE_CREDITS}")

if(POCKMIRE_STAND_IN_PORT)
    set(POCKMIRE_README_SERVER
        "The folder server holds pockmire-server.exe, the game's stand-in web server. The game starts it
by itself and ends it when it closes, so there is no need to start it.")
    set(POCKMIRE_README_NETWORK
        "The game asks a web server for its events, the leaderboard, the vote and gift codes, and sends
it usage reports: the player's name and best run, the selections and settings, and the kind of
computer and its system. In this package that server is the stand-in, which runs on this computer
and listens to nothing else, and no other server is asked. So the game sends nothing over the
network, and its state is kept in %APPDATA%\\Pockmire\\server.")
else()
    set(POCKMIRE_README_SERVER "")
    set(POCKMIRE_README_NETWORK
        "The game asks its web server, ${POCKMIRE_SERVER}, for its events, the leaderboard, the vote and
gift codes, and sends it usage reports: the player's name and best run, the selections and
settings, and the kind of computer and its system.")
endif()

# Every line, those of the values too, ends in CR LF.
function(plain_text template output)
    file(READ ${template} text)
    string(CONFIGURE "${text}" text @ONLY)
    string(REPLACE "\n" "\r\n" text "${text}")
    set(before "")
    if(EXISTS ${output})
        file(READ ${output} before)
    endif()
    if(NOT before STREQUAL text)
        file(WRITE ${output} "${text}")
    endif()
endfunction()

set(documents ${PROJECT_BINARY_DIR}/documents)
plain_text(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${documents}/README.txt)
plain_text(${CMAKE_CURRENT_LIST_DIR}/credits.txt.in ${documents}/credits.txt)
install(FILES ${documents}/README.txt DESTINATION .)
install(FILES ${documents}/credits.txt DESTINATION licences)
