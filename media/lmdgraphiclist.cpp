#include "media/lmdgraphiclist.h"

namespace media {

TLMDGraphicList::TLMDGraphicList(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

} // namespace media
