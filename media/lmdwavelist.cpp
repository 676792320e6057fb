#include "media/lmdwavelist.h"

namespace media {

TLMDWaveList::TLMDWaveList(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

} // namespace media
