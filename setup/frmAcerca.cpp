/*
 * Builds the About window: two centred lines above the program's icon and one below it. Everything
 * is set in the constructor's initialisers, and the window has no behaviour of its own.
 */
#include "setup/frmAcerca.h"

#include "BuildValues.h"
#include "resources/Pictures.h"

namespace morvath {
namespace {

// The width repeats the 5775 of the window. Change both together, or the centred text will no
// longer stand in the middle.
Label::Design acrossTheWindow(Twips top, Twips height, const Text& caption)
{
    return {.caption = caption,
            .place = {0, top, 5775, height},
            .ink = navy,
            .font = calibri(9.75),
            .align = Align::centre};
}

} // namespace

// clang-format off
frmAcerca::frmAcerca(Desktop& desktop)
    : Window{desktop, {.icon = programIcon, .size = {5775, 3750}, .border = Border::fixed,
                       .position = Centre::ofOpener}},
      lblVersion{*this, acrossTheWindow(150, 270, U"MORVATH Quillane, versión " + programVersion)},
      lblAuthor{*this, acrossTheWindow(420, 270, U"Autor: " + author)},
      Image1{*this, {1920, 840, 1935, 2040}, Picture{programIcon}},
      Shape1{*this, {.place = {1920, 840, 1935, 2055}}},
      Label1{*this, acrossTheWindow(3120, 495, U"Favor de comentar al correo " + authorsEmail +
                                               U" en caso de algún error en el programa.")}
// clang-format on
{
}

} // namespace morvath
