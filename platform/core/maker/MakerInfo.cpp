#include "platform/core/maker/MakerInfo.h"

const MakerInfo &makerInfo()
{
    // Fill in here to show the maker's contact in both about boxes.
    static const MakerInfo info{
        /*webAddress*/ QString(),
        /*company*/ QString(),
        /*postalAddress*/ QString(),
        /*telephone*/ QString(),
    };
    return info;
}
