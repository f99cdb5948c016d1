/*
 * Builds the Help window: a fixed text in a scrolling box, with a shape drawn just outside its
 * edges and the help picture as the background.
 */
#include "setup/frmAyuda.h"

#include "resources/Pictures.h"

namespace morvath {
namespace {

// Adjacent literals join into one string, so a line of the text ends at \r\n and not where a
// literal does. A literal without that ending needs its trailing space, or two words would run
// together.
constexpr TextView helpText =
    U"Esta versión de Ahorcado es tan fácil de jugar como el original de lápiz y papel, "
    U"sólo necesita saber lo que \r\n"
    U"hace cada parte del juego y podrá jugar este juego muy bien.\r\n"
    U"Si requiere saber de pasos para jugarlo, solo vaya y haga clic en la opción "
    U"que está en el menú: \"Señalar \r\n"
    U"Pasos\", el juego automáticamente le señalará en remarcado color verde, azul o rojo "
    U"uno por uno las \r\n"
    U"partes del juego que debe seguir para poder jugarlo.\r\n";

} // namespace

// clang-format off
frmAyuda::frmAyuda(Desktop& desktop)
    : Window{desktop, {.caption = U"Ayuda-Mvth QL", .icon = helpIcon, .size = {11025, 6615},
                       .position = Centre::ofOpener, .background = helpPicture}},
      Shape1{*this, {.place = {110, 105, 10845, 1010}}},
      Text1{*this, {.text = Text{helpText}, .spokenName = U"Cómo jugar",
                    .place = {240, 120, 10695, 975}, .font = calibri(12)}}
// clang-format on
{
}

} // namespace morvath
