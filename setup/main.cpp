/*
 * Creates the application before the windows, so that it outlives them, then runs the desktop.
 */
#include "setup/Program.h"
#include "toolkit/Application.h"

int main()
{
    using namespace morvath;
    const Application application{"morvath"};
    Program program{clockSeededChance()};
    return Application::run(program.desktop());
}
