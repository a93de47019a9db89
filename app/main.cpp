// Brickvault: a falling-block puzzle game.
#include "BrickvaultApplication.h"
#include "Startup.h"

int main(int argc, char** argv)
{
    brickvault::BrickvaultApplication app(argc, argv);
    return brickvault::RunBrickvault();
}
