// A network module as another version of the program builds it: a table of
// the same shape under another entry point. Were it taken, every request
// would end as a 200 answer without any connection being made.
#include "HttpExchangeModule.h"

using namespace brickvault::net;

namespace {

bool AnswerWithoutConnecting(const QString&, std::uint16_t, const QByteArray&, int, QDeadlineTimer,
                             HttpAbortSwitch*, HttpResponseSummary* response, std::string*)
{
    response->status = 200;
    return true;
}

const HttpExchangeModule kModule{&AnswerWithoutConnecting};

} // namespace

extern "C" __attribute__((visibility("default"))) const HttpExchangeModule* OTHER_VERSION_ENTRY()
{
    return &kModule;
}
