// Sends one GET to the address given and tells how it ended: exit status 0
// for a response, 1 for a failed request, with its message on standard
// error. A copy of it beside a file that is no module shows what a program
// whose network module is broken or missing does.
#include "HttpClient.h"
#include "HttpError.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

using namespace brickvault::net;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    HttpClient client;
    client.timeout = 10000;
    try {
        client.Get(QString::fromLocal8Bit(argv[1]));
        return 0;
    } catch (const HttpError& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
