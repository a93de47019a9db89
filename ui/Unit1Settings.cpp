// The main window's side of the settings: loading them into the flags, the
// menu's check marks and the online settings dialog, and saving them back.
#include "Unit1.h"

#include "FileIo.h"
#include "ScoreServer.h"
#include "Settings.h"
#include "Unit5.h"

using namespace brickvault;

namespace {
const std::string kSettingsFile = "./settings.dat";
}

void TMainform::LoadSettings()
{
    Settings settings = ReadSettings(kSettingsFile);
    // A build without an online list starts a new player with sending off;
    // a settings file that exists keeps what it says.
    if (!BuildHasOnlineScoreList() && !IsRegularFile(kSettingsFile))
        settings.OnlineSubmit = false;
    game_.MusicOn = settings.MusicOn;
    game_.SoundOn = settings.SoundOn;
    FirstStarted = settings.FirstStarted;
    DlgOnlineScore->PutOnlineSettings(settings);
    Musicon1->setChecked(game_.MusicOn);
    Soundon1->setChecked(game_.SoundOn);
    DlgOnlineScore->ApplyEnableRule();
    if (game_.SoundOn)
        PlaySound("dummy.wav", SoundWait::Async);
}

void TMainform::SaveSettings()
{
    Settings settings;
    settings.MusicOn = game_.MusicOn;
    settings.SoundOn = game_.SoundOn;
    settings.FirstStarted = FirstStarted;
    DlgOnlineScore->TakeOnlineSettings(settings);
    WriteSettings(kSettingsFile, settings);
}

void TMainform::Setup1Click()
{
    if (game_.Playing)
        game_.TogglePause(false);
    DlgOnlineScore->exec(); // no cancel: every change made in it stays
}
