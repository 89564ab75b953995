// What an announcement shows, and how that is read from a record that the server may have changed.
#pragma once

#include "core/core.hpp"
#include "toolkit/popup_frame.hpp"

namespace zindle {

enum class PopupAction { close, fbLogin, updateNewVer, other };

struct PopupBody {
    struct Text {
        bool isEnable = true;
        TextProps props{.fontName = "zkk4", .charSpacing = -3, .textFlow = TextFlow::centre};
    };
    struct Button {
        bool isEnable = true;
        std::string text;
        std::string image = "orange1";
        PopupAction action = PopupAction::close;
        JsonValue actionParam; ///< none of the present actions takes one
        std::string tapSound = "tapSound";
    };
    struct Texts {
        Text title;
        Text a;
        Text b;
    };
    struct Buttons {
        Button a{.text = "Button A"};
        Button b{.text = "Button B"};
        Button close{.image = "close"};
    };

    std::string name = "undef";
    Texts text;
    Buttons button;
    bool popupBg = true;
    PopupParams frame;
};

/// Any JSON gives a body that can be shown and closed. A value of the wrong kind or of an absurd size, and a
/// picture, charset or sound that the game lacks, take their defaults; a very long text is cut.
PopupBody readPopupBody(const Json& body, const Ui& ui, const clsPlayer& player);

} // namespace zindle
