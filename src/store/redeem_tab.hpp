#pragma once

#include <string>

#include "store/list_area.hpp"

namespace pockmire {

/// The field in which a gift code is typed, and its Submit button.
class RedeemTab {
public:
    std::string redeem_code;

    /// True when the player submits the code.
    bool step(Context& context, PointerPass& pointer, Vec2 offset);
    /// Takes the answer of the code's dialog. False for the answer of any other.
    bool on_text_reply(const Context& context, const TextReply& reply);
    void draw(const ListPainter& list) const;

private:
    [[nodiscard]] bool complete() const;

    std::optional<RequestId> codefield;  // the open dialog
};

}  // namespace pockmire
