#pragma once
// Item texts hold "()" where their scaled number goes; every table that rolls a quality fills them
// the same way.
#include <string>

namespace text_fill {

// Every "()" of `text` becomes `number`.
inline void fillNumber(std::string& text, const std::string& number) {
    static const std::string kPlace = "()";
    for (size_t pos = text.find(kPlace); pos != std::string::npos;
         pos = text.find(kPlace, pos + number.size()))
        text.replace(pos, kPlace.size(), number);
}

}  // namespace text_fill
