// The names a photo gallery's, a photo album's and a slide show's files are
// published with. The pages published into one folder share its files, so the names
// are decided over all of them, in site order, whatever a run publishes
// (a run of changed pages gives the names a full run gives): the files of
// other kinds keep their own names; a gallery's picture and its thumbnail,
// an album's rendered pictures and an album's pages, a slide show's
// pictures take their own name when it is free or taken by the same file,
// else name_2, name_3, ...
#pragma once

#include <wx/string.h>

#include <vector>

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;

// The stems of object's files (a gallery's, an album's or a slide show's, on
// item's page): one per picture entry, in entry order ("" for a slide that
// is a web address), and for an album last the stem of its pages.
std::vector<wxString> DecidePublishedStems(CBriselDoc* doc, CBriselPageItem* item, CBriselObject* object);
