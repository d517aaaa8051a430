#pragma once
// Seeded mutations of a snapshot's text (bit flips, cuts, splices, value and kind swaps) fed to
// the snapshot reader. Every outcome must be an accepted record or a refusal in words, never a
// crash; either way the serial counters stay as they were. A sample of the accepted files must
// read through the JSON library into the same record as through the game's reader, and must
// write again into a text that reads back to the same bytes. (The whole load of accepted files:
// tests/saves/SaveLoadFuzzTest.cpp.)
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/JsonRecord.h"
#include "saves/SaveCodec.h"

namespace save_fuzz {

struct Outcome {
    int accepted = 0;
    int refused = 0;
    int rewritten = 0;
    // What went wrong, one line each; empty when the run held.
    std::vector<std::string> faults;
};

class Mutator {
public:
    explicit Mutator(uint64_t seed) : gen_(seed) {}

    std::string mutate(const std::string& base) {
        std::string t = base;
        const int rounds = 1 + pick(3);
        for (int i = 0; i < rounds && !t.empty(); ++i) {
            switch (pick(6)) {
                case 0:
                    flip(t);
                    break;
                case 1:
                    t.resize(pos(t));
                    break;
                case 2:
                    t.erase(pos(t), static_cast<size_t>(pick(64)));
                    break;
                case 3:
                    splice(t);
                    break;
                case 4:
                    swapValue(t);
                    break;
                default:
                    swapTwoValues(t);
                    break;
            }
        }
        return t;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }
    size_t pos(const std::string& t) { return std::uniform_int_distribution<size_t>(0, t.size() - 1)(gen_); }

    void flip(std::string& t) {
        char& c = t[pos(t)];
        c = static_cast<char>(c ^ (1 << pick(8)));
    }
    void splice(std::string& t) {
        const size_t from = pos(t);
        const std::string piece = t.substr(from, static_cast<size_t>(1 + pick(200)));
        t.insert(pos(t), piece);
    }
    // The value after a random key: [start, end) up to the next ',' or line break.
    bool valueAt(const std::string& t, size_t& start, size_t& end) {
        const size_t colon = t.find("\": ", pos(t));
        if (colon == std::string::npos)
            return false;
        start = colon + 3;
        end = t.find_first_of(",\n", start);
        return end != std::string::npos;
    }
    void swapValue(std::string& t) {
        static const char* const kValues[] = {
            "\"x\"",
            "1e999",
            "-1",
            "2147483648",
            "-2147483649",
            "true",
            "null",
            "[]",
            "{}",
            "0.5",
            "\"\xff\"",
            "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]"
            "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
            "1e-400",
            "\"\\ud800\"",
            "0",
            "\"\"",
            "-0.0",
            "9223372036854775808"};
        size_t start = 0, end = 0;
        if (valueAt(t, start, end))
            t.replace(start, end - start, kValues[pick(static_cast<int>(std::size(kValues)))]);
    }
    void swapTwoValues(std::string& t) {
        size_t s1 = 0, e1 = 0, s2 = 0, e2 = 0;
        if (!valueAt(t, s1, e1) || !valueAt(t, s2, e2) || s1 == s2)
            return;
        if (s1 > s2) {
            std::swap(s1, s2);
            std::swap(e1, e2);
        }
        if (e1 > s2)
            return;
        const std::string a = t.substr(s1, e1 - s1), b = t.substr(s2, e2 - s2);
        t.replace(s2, e2 - s2, a);
        t.replace(s1, e1 - s1, b);
    }

    std::mt19937_64 gen_;
};

// The JSON library's reading of an accepted file, through the same field lists, must give the
// very record the game's reader gave: "" when it does.
inline std::string libraryReadsOtherwise(const std::string& text, const SaveDatas& read) {
    const SaveSerials::Guard serials;
    try {
        SaveDatas viaTree;
        engine::json::fromJson(engine::json::parse(text), viaTree);
        if (writeSaveDatas(viaTree) != writeSaveDatas(read))
            return "the JSON library reads an accepted file otherwise";
    } catch (const std::exception& e) {
        return std::string("the JSON library refuses an accepted file: ") + e.what();
    }
    return "";
}

// `runs` mutations of `base`; every `rewriteEvery`-th accepted file is read by the library, written
// and read again.
inline Outcome run(const std::string& base, uint64_t seed, int runs, int rewriteEvery) {
    Outcome out;
    Mutator m(seed);
    const SaveSerials::Values before = SaveSerials::read();
    for (int i = 0; i < runs; ++i) {
        const std::string text = m.mutate(base);
        const ReadResult<SaveDatas> r = readSaveDatas(text);
        if (SaveSerials::read() != before)
            out.faults.push_back("mutation " + std::to_string(i) + ": a serial counter moved");
        if (!r) {
            ++out.refused;
            if (r.error.empty())
                out.faults.push_back("mutation " + std::to_string(i) + ": refused without a reason");
            continue;
        }
        if (out.accepted++ % rewriteEvery != 0)
            continue;
        // The library's own parse costs three times the game's reader: the sample only.
        if (std::string why = libraryReadsOtherwise(text, *r.value); !why.empty())
            out.faults.push_back("mutation " + std::to_string(i) + ": " + why);
        try {
            const std::string again = writeSaveDatas(*r.value);
            const ReadResult<SaveDatas> r2 = readSaveDatas(again);
            if (!r2 || writeSaveDatas(*r2.value) != again)
                out.faults.push_back("mutation " + std::to_string(i) +
                                     ": the rewritten file reads otherwise");
            ++out.rewritten;
        } catch (const std::exception& e) {
            SaveSerials::write(before);
            out.faults.push_back("mutation " + std::to_string(i) +
                                 ": an accepted file does not write: " + e.what());
        }
    }
    return out;
}

}  // namespace save_fuzz
