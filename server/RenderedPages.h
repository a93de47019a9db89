#pragma once
// The page and the JSON document as last rendered, reused while nothing
// they show can have changed: within the same second (the lists' time
// windows and the time they are "as of" move by seconds) and until this
// server stores a score. A page view then costs no database query and no
// rendering. Servers sharing one PostgreSQL database see each other's new
// scores from the next second on.
#include <QByteArray>
#include <QHash>

#include <cstdint>
#include <functional>

class RenderedPages {
public:
    using Render = std::function<QByteArray()>;

    // The body for path at nowSeconds: the one kept from the same second,
    // or else what render gives (kept unless render throws).
    QByteArray Get(const QByteArray& path, std::int64_t nowSeconds, const Render& render);

    // A score was stored: every kept body is out of date.
    void Forget() { pages_.clear(); }

private:
    struct Page {
        std::int64_t second = 0;
        QByteArray body;
    };
    QHash<QByteArray, Page> pages_;
};
