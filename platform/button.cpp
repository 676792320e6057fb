/*
 * Forwards the toolkit's clicked signal as Click, through Raise so that handler exceptions stay
 * contained.
 */
#include "platform/button.h"

#include "platform/application.h"

namespace platform {

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Raise([this] { emit Click(this); }); });
}

} // namespace platform
