/*
 * Registers the seven windows under their ids and opens the splash window. The windows that
 * exchange data are given the same Module1; the phrase window alone also gets the source of
 * chance.
 */
#include "setup/Program.h"

#include "game/frmMorvath.h"
#include "phrase/frmWord.h"
#include "setup/frmAcerca.h"
#include "setup/frmAyuda.h"
#include "setup/frmDiseno.h"
#include "setup/frmInicio.h"
#include "setup/frmMenu.h"
#include "state/WindowIds.h"

namespace morvath {

Program::Program(Chance source) : chance{std::move(source)}
{
    windows.define<frmInicio>(id::frmInicio);
    windows.define<frmMenu>(id::frmMenu, Module1);
    windows.define<frmMorvath>(id::frmMorvath, Module1);
    windows.define<frmWord>(id::frmWord, Module1, chance);
    windows.define<frmDiseño>(id::frmDiseño, Module1);
    windows.define<frmAyuda>(id::frmAyuda);
    windows.define<frmAcerca>(id::frmAcerca);

    // Comes last, so that the ids are already defined when a window asks for another.
    windows.show(id::frmInicio);
}

} // namespace morvath
