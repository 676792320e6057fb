#pragma once

// The preview's stretch as the tests hold every drawing of it to, written the plain way and
// apart from the program's: a target pixel shows the source pixel under its centre. For a
// target of targetSize pixels over a source of sourceSize, target pixel i has its centre at
// i + 0.5, which lies over source pixel (i + 0.5) * sourceSize / targetSize, rounded down.

namespace nearest {

inline int SourceUnder(int target, int targetSize, int sourceSize)
{
    return static_cast<int>((target + 0.5) * sourceSize / targetSize);
}

} // namespace nearest
