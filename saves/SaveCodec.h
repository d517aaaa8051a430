#pragma once
// The text of the two save files: a snapshot (SaveDatas) and a slot descriptor (CunDangItem).
// Writing goes straight from the records' field lists to indented UTF-8 text without a
// byte-order mark, reals in their shortest exact form, never a null. Reading accepts only a
// whole, well-formed file of the record's shape: size and nesting are capped, every key present
// must hold its field's type (a fraction or an out-of-range number in an integer field, a
// non-finite real, invalid UTF-8, a repeated key, null are refused), unknown keys are skipped,
// missing keys keep the record's start value, a leading byte-order mark is skipped.
//
// Reading only parses: it changes nothing outside the record it returns. Records take serials
// when made, so every serial counter (sites, persons, battles, tasks, points, messages, items,
// nodes, snapshots) is put back as it was, whether the file is accepted or refused. The checks
// across records (one player sect, unique ids, grid keys, counters) are the loader's.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "saves/CunDangItem.h"
#include "saves/SaveDatas.h"

// A parsed record, or the reason the text was refused: where it stands (a key path such as
// "zmList[2].roleList[0].level") and what is wrong, with line and column.
template <class T>
struct ReadResult {
    std::optional<T> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

struct SaveCodec {
    // A snapshot file larger than this is refused unread: a full world stays far below it.
    static constexpr size_t kMaxSaveBytes = size_t{128} << 20;
    // A descriptor holds four short values.
    static constexpr size_t kMaxDescriptorBytes = size_t{64} << 10;
    // Objects and arrays nested deeper than this are refused; a snapshot nests 11 deep at most.
    static constexpr int kMaxDepth = 64;
    // What the records read may take, reckoned by their sizes: a full world takes a small part of
    // it; a file of empty records ("[{}, {}, ...]") is refused long before it exhausts the memory.
    static constexpr size_t kMaxElementBytes = size_t{256} << 20;
};

// Every serial counter that making records moves: sites, persons, battles, tasks, points,
// messages, items, nodes and snapshots.
struct SaveSerials {
    using Values = std::array<int, 9>;
    static Values read();
    static void write(const Values& values);

    // Puts every counter back as it was when the guard was made.
    class Guard {
    public:
        Guard() : saved_(read()) {}
        ~Guard() { write(saved_); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        Values saved_;
    };
};

// The file text. A record that cannot be written (a real that is not finite, a string that is
// not UTF-8) throws engine::json::JsonError naming its key path; nothing is half written.
std::string writeSaveDatas(const SaveDatas& datas);
std::string writeCunDangItem(const CunDangItem& item);

ReadResult<SaveDatas> readSaveDatas(std::string_view text);
ReadResult<CunDangItem> readCunDangItem(std::string_view text);
