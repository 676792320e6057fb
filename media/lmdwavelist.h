#pragma once

#include "platform/resourcelist.h"

#include <optional>
#include <vector>

namespace media {

// One clip of the list: a complete WAVE image, held in memory for the life of the window.
class TLMDWaveItem {
public:
    explicit TLMDWaveItem(platform::TBytes wave);

    platform::TBytes Data() const { return wave; }

    // Starts playing the clip and returns at once, cutting off whatever plays. A clip without
    // data, or a system without a sound device, gives silence.
    void Play() const;
    // Ends whatever clip plays, this one or another.
    void Stop() const;

private:
    platform::TBytes wave;
};

// The window's list of sound clips, one built-in WAVE image an item, each looked up when it is
// first needed: most clips are never played. Part of the layout, never shown.
class TLMDWaveList : public platform::TResourceList {
public:
    using TResourceList::TResourceList;

    int Count() const { return ItemCount(); }
    // Clip k, or nullptr outside the list.
    const TLMDWaveItem *Item(int k) const;

protected:
    void ItemsChanged() override { items.clear(); }

private:
    mutable std::vector<std::optional<TLMDWaveItem>> items;
};

} // namespace media
