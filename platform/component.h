#pragma once

#include <QByteArray>

class QObject;

namespace platform {

// What raises an event: the component, handed to the handler as its only argument.
using TObject = QObject;
// Bytes held by a component (a picture, a clip); shared, not copied, where they are built in.
using TBytes = QByteArray;

// A component that finishes its set-up once the whole layout has been read, the way a stored
// form hands every property to a component before the component acts on any of them.
class TComponent {
public:
    virtual ~TComponent() = default;
    virtual void Loaded() {}
};

} // namespace platform
