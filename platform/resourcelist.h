#pragma once

#include "platform/component.h"

#include <vector>

namespace platform {

// A component of the layout that is never shown and holds built-in data: one resource name an
// item, "" for an item without data. What the data means is the derived list's business; an
// item's data is looked up when it is first asked for.
class TResourceList : public TComponent {
public:
    using TComponent::TComponent;

    const std::vector<std::string> &Items() const { return names; }
    void SetItems(std::vector<std::string> items);
    // What each item is called, as a screen reader says it.
    void SetCaptions(std::vector<std::string> texts) { captions = std::move(texts); }
    // A list has no place on the window; the layout gives it one for the designer alone.
    void SetBounds(int, int, int, int) {}

protected:
    int ItemCount() const { return static_cast<int>(names.size()); }
    // An item's bytes, empty for an item without data or a name that is not built in.
    TBytes ItemData(int index) const;
    // What an item is called, empty outside the list or without a caption.
    std::string ItemCaption(int index) const;
    // Called when the items have been replaced.
    virtual void ItemsChanged() {}

private:
    std::vector<std::string> names;
    std::vector<std::string> captions;
};

} // namespace platform
