/*
 * Turns a typed name into a table position. Find tries plain digits first, then the word "none",
 * then compares folded texts row by row; FindPicture and FindSound differ only in the table they
 * pass. ShownText works separately, trimming an entry for display.
 */
#include "code/names.h"

#include "code/tables.h"

#include <charconv>
#include <string>
#include <system_error>

namespace code {

namespace {

bool IsSeparator(char c)
{
    return c == ' ' || c == '-' || c == '_';
}

// The words of a name in small letters, one space between them and none around them.
std::string Folded(std::string_view name)
{
    std::string folded;
    folded.reserve(name.size());
    bool inWord = false;
    for (char c : name) {
        if (IsSeparator(c)) {
            inWord = false;
            continue;
        }
        // The space is written when a new word begins, not when a separator is met, so runs and
        // trailing separators vanish: "No Sound " folds to "no sound".
        if (!inWord && !folded.empty())
            folded += ' ';
        inWord = true;
        folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return folded;
}

bool IsPlainNumber(std::string_view name)
{
    if (name.empty())
        return false;
    for (char c : name) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

template <typename Entry> NameResult Find(std::span<const Entry> table, std::string_view name)
{
    const int size = static_cast<int>(table.size());
    if (IsPlainNumber(name)) {
        int position = 0;
        // Only digits get this far, so the position cannot be negative; "07" parses as 7, while
        // "-1" is folded and compared as the text "1".
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), position);
        // Too many digits for an int is simply a position past the end.
        if (error != std::errc{} || end != name.data() + name.size() || position >= size)
            return {NameStatus::OutOfRange, 0};
        return {NameStatus::Found, position};
    }

    const std::string folded = Folded(name);
    // A name made of separators alone, such as "--", folds to nothing and names no row.
    if (folded.empty())
        return {NameStatus::Unknown, 0};
    if (folded == "none")
        return {NameStatus::Found, 0};
    for (int position = 0; position < size; ++position) {
        if (Folded(table[static_cast<std::size_t>(position)].Text) == folded)
            return {NameStatus::Found, position};
    }
    return {NameStatus::Unknown, 0};
}

} // namespace

NameResult FindPicture(std::string_view name)
{
    return Find(PictureTable(), name);
}

NameResult FindSound(std::string_view name)
{
    return Find(SoundTable(), name);
}

std::string_view ShownText(std::string_view entryText)
{
    while (!entryText.empty() && entryText.back() == ' ')
        entryText.remove_suffix(1);
    return entryText;
}

} // namespace code
