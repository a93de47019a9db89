#include "Startup.h"

#include "AfterFirstPaint.h"
#include "AudioOutput.h"
#include "ErrorBox.h"
#include "QuitOnSignals.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"

#include <QApplication>

namespace brickvault {

void CreateWindows(std::unique_ptr<RandomSource> random)
{
    Mainform = new TMainform(nullptr, std::move(random));
    RunHandler([] { Mainform->FormCreate(); });

    DlgOnlineScore = new TDlgOnlineScore(Mainform);
    DlgOnlineScore->onFormCreate = [] { Mainform->LoadSettings(); };
    DlgOnlineScore->onFormDestroy = [] { Mainform->SaveSettings(); };
    RunHandler([] { DlgOnlineScore->FormCreate(); });

    FrmSubmittingscore = new TFrmSubmittingscore(Mainform);
    AboutBox = new TAboutBox(Mainform);
    HighscorenameDlg = new THighscorenameDlg(Mainform);

    highscoresfrm = new Thighscoresfrm(Mainform);
    RunHandler([] { highscoresfrm->FormCreate(); });

    viewonlinescoresDlg = new TviewonlinescoresDlg(Mainform);
}

namespace {

template <class Window>
void Destroy(Window*& window)
{
    delete window;
    window = nullptr;
}

} // namespace

void DestroyWindows()
{
    // Whichever way the program is ending (a signal quits without closing
    // the main window), no game may run on while the windows go: a failed
    // save shows an error box, whose event loop would deliver its ticks.
    if (Mainform)
        Mainform->game().Abandon();
    Destroy(viewonlinescoresDlg);
    Destroy(highscoresfrm);
    Destroy(HighscorenameDlg);
    Destroy(AboutBox);
    Destroy(FrmSubmittingscore);
    if (DlgOnlineScore)
        RunHandler([] { DlgOnlineScore->FormDestroy(); });
    Destroy(DlgOnlineScore);
    if (Mainform)
        RunHandler([] { Mainform->FormDestroy(); });
    Destroy(Mainform);
}

int RunBrickvault()
{
    QApplication::setApplicationName(QStringLiteral("Brickvault"));
    // Lets the desktop match the windows with the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRICKVAULT_APP_ID));
    // Installed first, so a signal at any later moment still ends in the
    // shutdown that writes both files.
    QuitOnSignals quitOnSignals;
    // The start-up sound loads the sound libraries and opens the device on a
    // thread of its own; it waits until the main window has painted, so that
    // work does not compete with making and mapping the window.
    audio::AudioOutput& audio = audio::AudioOutput::Instance();
    audio.HoldBackgroundStart();
    CreateWindows();
    Mainform->show();
    RunAfterFirstPaint(Mainform, [&audio] { audio.ReleaseBackgroundStart(); });
    const int result = QApplication::exec();
    DestroyWindows();
    return result;
}

} // namespace brickvault
