#include "RenderedPages.h"

QByteArray RenderedPages::Get(const QByteArray& path, std::int64_t nowSeconds, const Render& render)
{
    const auto kept = pages_.constFind(path);
    if (kept != pages_.constEnd() && kept->second == nowSeconds)
        return kept->body;
    QByteArray body = render();
    pages_.insert(path, Page{nowSeconds, body});
    return body;
}
