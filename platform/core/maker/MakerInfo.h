#pragma once
// The maker's texts that both programs show in their about boxes: web address, company name,
// postal address and telephone. This is the one place where they are kept. They are empty in
// this build; an about box hides every text (and the link) that is empty.

#include <QString>

struct MakerInfo
{
    QString webAddress;      // opened by the about box's link, e.g. "https://..."
    QString company;
    QString postalAddress;
    QString telephone;
};

const MakerInfo &makerInfo();
