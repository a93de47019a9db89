// Menu commands that only show an information dialog. Each pauses a
// running game first; closing the dialog does not resume it.
#include "Unit1.h"

#include "Unit4.h"
#include "Unit7.h"

void TMainform::About1Click()
{
    game_.TogglePause(false);
    AboutBox->exec();
}

void TMainform::View1Click()
{
    if (game_.Playing)
        game_.TogglePause(false);
    viewonlinescoresDlg->exec();
}
