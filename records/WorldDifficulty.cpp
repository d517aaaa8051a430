/*
 * Keeps one program-wide reader function and calls it anew for each request, so no difficulty
 * value is cached here.
 */
#include "records/WorldDifficulty.h"

#include <utility>

namespace {

WorldDifficulty::Reader& installed() {
    static WorldDifficulty::Reader reader;
    return reader;
}

}  // namespace

int WorldDifficulty::current() {
    const Reader& reader = installed();
    return reader ? reader() : 0;
}

WorldDifficulty::Reader WorldDifficulty::install(Reader reader) {
    return std::exchange(installed(), std::move(reader));
}
