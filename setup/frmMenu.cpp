/*
 * Asks for the number of players and stores it for the game window. A timer keeps calling
 * storeCount(), which copies the choice into the shared state and enables the continue button when
 * the count is usable. goOn() stores it once more, gives the turn to the first player and changes
 * windows.
 */
#include "setup/frmMenu.h"

#include "resources/Pictures.h"
#include "state/WindowIds.h"

#include <algorithm>
#include <cmath>

namespace morvath {

std::int16_t typedCount(TextView text)
{
    const double nearest = std::nearbyint(leadingNumber(text));
    // Clamped before the cast, since converting a double that does not fit 16 bits is undefined:
    // 99999 becomes 32767.
    return static_cast<std::int16_t>(std::clamp<double>(nearest, INT16_MIN, INT16_MAX));
}

frmMenu::frmMenu(Desktop& desktop, SharedState& state)
    : Window{desktop,
             {.caption = U"INICIO: MORVATH Quillane", .icon = programIcon, .size = {4935, 4920}}},
      state{state}
{
    for (Option* option : {&Option1, &Option2, &Option3, &Option4})
        option->onClick = [this] { showCountBoxIfNeeded(); };
    cmdOk.onClick = [this] { goOn(); };
}

void frmMenu::load()
{
    // Also takes in 0, the value before any choice.
    if (state.intPlayers <= conLibre) {
        Option1.select();
    } else if (state.intPlayers == 2) {
        Option2.select();
    } else if (state.intPlayers == 3) {
        Option3.select();
    } else {
        Option4.select();
        txtCant.setText(decimalText(state.intPlayers));
    }
}

/// "4+" uncovers the label behind it by shrinking under the count box.
void frmMenu::showCountBoxIfNeeded()
{
    Option4.setPlace(Option4.isSelected() ? narrowOption4 : wideOption4);
    txtCant.setVisible(Option4.isSelected());
}

std::int16_t frmMenu::chosenCount() const
{
    if (Option1.isSelected())
        return conLibre;
    if (Option2.isSelected())
        return 2;
    if (Option3.isSelected())
        return 3;
    return typedCount(txtCant.text());
}

void frmMenu::storeCount()
{
    state.intPlayers = chosenCount();
    const bool inRange = state.intPlayers >= 2 && state.intPlayers <= mostPlayers;
    // LIBRE stores 1, which is below the range, so the range counts for "4+" alone. There a typed
    // 3 passes, while 11 disables the button though it is stored.
    cmdOk.setEnabled(inRange || !Option4.isSelected());
}

void frmMenu::goOn()
{
    // The choice may be newer than the last tick, and there may have been no tick yet.
    storeCount();
    if (!cmdOk.isEnabled())
        return;
    state.intTurn = 1;
    show(id::frmMorvath);
    close();
}

} // namespace morvath
