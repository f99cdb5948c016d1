#include "toolkit/Application.h"

#include <QString>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

/// The offscreen display remarks on each thing that only a window manager could do. Any other
/// warning from Qt means that we misuse it.
void failOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith("This plugin does not support"))
        ADD_FAILURE() << "Qt warns: " << text.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Qt reads this setting as Latin-1, so the folder's name must stay out of it.
    std::filesystem::current_path(TESTS_FOLDER);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screen.json");
    for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        qunsetenv(scaling);
    const morvath::Application application{"morvath"};
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
