#include "platform/texts.h"

namespace platform {

std::string TitleFromFileName(std::string_view path)
{
    const std::size_t slash = path.find_last_of("\\/");
    if (slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    std::string title(path.substr(0, path.find('.')));
    for (std::size_t i = 1; i < title.size(); ++i)
        if (title[i] >= 'A' && title[i] <= 'Z')
            title[i] = static_cast<char>(title[i] - 'A' + 'a');
    return title;
}

std::string WithFullStop(std::string_view text)
{
    std::string stopped(text);
    // As a byte without sign: a signed char would put every UTF-8 byte before ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        stopped += '.';
    return stopped;
}

} // namespace platform
