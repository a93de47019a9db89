/*
 * Routes SIGTERM and SIGINT through a SignalPipe to a handler that keeps the first signal's number
 * and quits the event loop.
 */
#include "StopSignals.h"

#include "SignalPipe.h"

#include <QCoreApplication>

#include <csignal>

StopSignals::StopSignals()
    : signalPipe_(std::make_unique<brickvault::SignalPipe>(
          std::initializer_list<int>{SIGTERM, SIGINT}, [this](int number) {
              // Only the first signal counts, so a second one during shutdown neither overwrites
              // received_ nor calls quit again.
              if (received_ == 0) {
                  received_ = number;
                  QCoreApplication::quit();
              }
          }))
{
}

// Puts the default handlers back.
StopSignals::~StopSignals() = default;
