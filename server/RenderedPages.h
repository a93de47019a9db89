#pragma once
// The page and the JSON document as last rendered, reused until the lists
// they show are read anew (at most once a second). A page view then costs
// no database query and no rendering.
#include <QByteArray>
#include <QHash>

#include <cstdint>
#include <functional>

namespace brickvault::server {

class RenderedPages {
public:
    using Render = std::function<QByteArray()>;

    // The body for path from the lists of version listsVersion: the one
    // kept for that version, or else what render gives.
    QByteArray Get(const QByteArray& path, std::uint64_t listsVersion, const Render& render);

private:
    struct Page {
        std::uint64_t listsVersion = 0;
        QByteArray body;
    };
    QHash<QByteArray, Page> pages_;
};

} // namespace brickvault::server
