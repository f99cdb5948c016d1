/*
 * Lets the player pick the colours of the letter cells and previews them on six cells that spell
 * DISEÑO. load() selects the option of the stored design; a click on an option stores its design
 * and recolours the preview; the accept button leads back to the game window.
 */
#include "setup/frmDiseno.h"

#include "resources/Pictures.h"
#include "state/WindowIds.h"
#include "toolkit/Desktop.h"

namespace morvath {

using enum DesignScheme;

// clang-format off
frmDiseño::PreviewCell::PreviewCell(Window& window, char32_t letter, Twips left)
    : Label{window, {.caption = {letter}, .place = {left, 360, 735, 735}, .back = white,
                     .font = calibri(27.75), .align = Align::centre}},
      Line{window, {.from = {left, 1080}, .to = {left + 720, 1080}, .width = 2}}
// clang-format on
{
}

frmDiseño::frmDiseño(Desktop& desktop, SharedState& state)
    : Window{desktop,
             {.caption = U"ESCOJA UN DISEÑO:",
              .icon = programIcon,
              .size = {6255, 2895},
              .border = Border::dialog,
              .position = Point{7455, 4545}}},
      state{state}
{
    // The cells are 735 wide and 960 apart, so the six start at 360, 1320 and so on up to 5160.
    Twips left = 360;
    for (const char32_t letter : TextView{U"DISEÑO"}) {
        preview.emplace_back(*this, letter, left);
        left += 960;
    }
    // Tab does not follow the order on the screen: Normal, the leftmost option, comes third.
    setTabOrder({&Option2, &Option3, &Option1, &cmdOk});

    Option1.onClick = [this] { choose(dsgNormal); };
    Option2.onClick = [this] { choose(dsgColores); };
    Option3.onClick = [this] { choose(dsgWhiteBlack); };
    cmdOk.onClick = [this] { accept(); };
}

void frmDiseño::load()
{
    switch (state.intDesign) {
    case dsgNormal: return Option1.select();
    case dsgColores: return Option2.select();
    case dsgWhiteBlack: return Option3.select();
    }
}

void frmDiseño::choose(DesignScheme design)
{
    state.intDesign = design;
    for (std::size_t index = 0; index < preview.size(); ++index) {
        // The index matters to the colour design: its five hues wrap around, so the sixth cell,
        // index 5, is red like the first.
        const CellColours colours = cellColours(design, index);
        preview[index].Label.setBack(colours.back);
        preview[index].Label.setInk(colours.text);
    }
}

void frmDiseño::accept()
{
    // Without this the game window would come back but take no input.
    desktop.enable(id::frmMorvath);
    show(id::frmMorvath);
    close();
}

} // namespace morvath
