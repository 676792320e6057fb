#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// A word of a text, as positions in it: [Start, End). Empty when Start == End.
struct WordSpan {
    std::size_t Start;
    std::size_t End;
};

// The word at a caret: from the caret back and forth over characters that are not spaces, so
// "(4404C)" is one word, parentheses and all. A caret past the end stands at the end. Empty in
// an empty text and between two spaces. For any kind of character: the field's own.
template <class Char> WordSpan WordAt(std::basic_string_view<Char> text, std::size_t caret)
{
    const Char space = static_cast<Char>(' ');
    std::size_t start = caret < text.size() ? caret : text.size();
    std::size_t end = start;
    while (start > 0 && text[start - 1] != space)
        --start;
    while (end < text.size() && text[end] != space)
        ++end;
    return {start, end};
}

} // namespace platform
