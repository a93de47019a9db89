#pragma once
// Runs an operator's command (list, remove, block, unblock; see
// OperatorOptions.h) to its end: the list or what was done on out, errors
// on err. The exit status: 0 done, 1 the database failed, 2 a bad argument.
#include "ServerOptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace brickvault::server {

using TextSink = std::function<void(const QByteArray& text)>;

int RunOperatorCommand(const QString& command, const QStringList& arguments, const EnvironmentLookup& env,
                       const TextSink& out, const TextSink& err);

} // namespace brickvault::server
