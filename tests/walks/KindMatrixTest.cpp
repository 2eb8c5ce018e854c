// Every kind the toolbox offers, taken through the paths of a real site: its
// page published with a 480 pixel breakpoint and loaded in headless
// Chromium at both widths from `php -S`; the same objects on a page two
// folders down and on a master page; two of every kind beside every other;
// copied within the project, into other projects, by page duplication and
// through a template; the backups opened; the project saved and reopened.
// Each failure names the kind, the path and what differed.
#include "KindMatrixSite.h"

#include "frame/AutoBackup.h"

#include <wx/filefn.h>
#include <wx/regex.h>

using namespace kindmatrix;

namespace
{
// Whether the box stands within a pixel of the rectangle; for a kind that
// shows at its own size at its box's top-left, whether it starts there and
// stays inside.
bool Near(const sitecheck::CElementBox& box, const wxRect& rect, const CKindDescriptor& kind)
{
    // A kind that does not fill its box shows inside it.
    if (!Takes(kind, EKindPath::Fill))
        return box.m_dWidth > 0 && box.m_dHeight > 0 && box.m_dLeft >= rect.x - 1 && box.m_dTop >= rect.y - 1 &&
               box.m_dLeft + box.m_dWidth <= rect.x + rect.width + 1 &&
               box.m_dTop + box.m_dHeight <= rect.y + rect.height + 1;
    // Position and size are each held to one pixel on their own. For a rectangle at x 100, a box
    // at 100.8 passes and one at 101.2 fails, while a box that starts one pixel late and is one
    // pixel too wide still passes although its right edge is two pixels off.
    if (std::abs(box.m_dLeft - rect.x) > 1 || std::abs(box.m_dTop - rect.y) > 1)
        return false;
    return std::abs(box.m_dWidth - rect.width) <= 1 && std::abs(box.m_dHeight - rect.height) <= 1;
}

// %g drops trailing zeros, so a whole coordinate prints as 100 and a fractional one as 100.5,
// which makes a rounding difference visible in the failure text.
std::string Describe(const sitecheck::CElementBox& box)
{
    return wxString::Format("(%g, %g, %g x %g)", box.m_dLeft, box.m_dTop, box.m_dWidth, box.m_dHeight).utf8_string();
}

std::string Describe(const wxRect& rect)
{
    return wxString::Format("(%d, %d, %d x %d)", rect.x, rect.y, rect.width, rect.height).utf8_string();
}

// Each entry brings its own line break and indent, and an empty list gives an empty string, so
// callers can append the result to a message without testing it first.
std::string Joined(const std::vector<wxString>& lines)
{
    wxString all;
    for (const wxString& line : lines)
        all << "\n  " << line;
    return all.utf8_string();
}

// Where two records part, with what each holds from there.
std::string FirstDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    // Walks the common start of both records. If one is the beginning of the other, the walk ends
    // at the shorter length and that side's text is empty; for equal records both texts are empty.
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    auto text = [at](const std::vector<unsigned char>& bytes) {
        // Shows at most 80 bytes from the difference on, with a dot for each byte outside
        // printable ASCII, so that a binary record stays on one line of the failure text.
        std::string shown;
        for (size_t i = at; i < bytes.size() && i < at + 80; ++i)
            shown += bytes[i] >= 32 && bytes[i] < 127 ? static_cast<char>(bytes[i]) : '.';
        return shown;
    };
    return "from byte " + std::to_string(at) + ": before \"" + text(a) + "\", after \"" + text(b) + "\"";
}

// How drive-kinds.js is asked for an interaction.
wxString ActionName(EKindAction action)
{
    // The leading colon separates the action from the element name in an --act argument, as in
    // "--act=name:click"; the failure message cuts it off again with Mid(1).
    switch (action)
    {
    case EKindAction::Click:
        return ":click";
    case EKindAction::Hover:
        return ":hover";
    case EKindAction::Wait:
        return ":wait";
    default:
        return ":none";
    }
}

// The result points into the vector that was passed in, so it holds only while that vector lives
// unchanged. It is null when the page was not loaded at that width, which the tests assert before
// they read from it.
const SPageSeen* FindSeen(const std::vector<SPageSeen>& pages, const wxString& page, int width)
{
    for (const SPageSeen& seen : pages)
        if (seen.page == page && seen.width == width)
            return &seen;
    return nullptr;
}
} // namespace

// Adds nothing to its base and only gives the tests their suite name. GoogleTest makes a new
// fixture object for each test, so the tests share no members and each builds its own site with
// MakeSite.
class KindMatrix : public KindMatrixSite
{
};

// Loads the pages once per width in a single driver run, then goes through the results kind by
// kind. Wrong boxes and failed interactions are non-fatal, so one run reports every kind that is
// off.
TEST_F(KindMatrix, EveryKindStandsOnItsBoxAtBothWidthsWithoutErrors)
{
    MakeSite(0, true);
    // A fatal assertion inside a helper leaves only that helper, so the test has to ask for it
    // here and after Publish before it goes on.
    ASSERT_FALSE(HasFatalFailure());
    // With nothing placed the loops over the kinds would run zero times and report no failure at
    // all.
    ASSERT_FALSE(m_placed.empty());
    // Declared before the server, so it is destroyed after it: the folder object outlives the
    // server that reads pages from it and has its mail and log files there.
    testutil::CTempDir published;
    Publish(*m_project, published.Path());
    ASSERT_FALSE(HasFatalFailure());
    phpserver::CPhpServer server(published.Path(), published.File("mail.txt"), published.File("php.log"));
    ASSERT_TRUE(server.IsOk());

    // The arguments are built in rounds, one per width: first the width, then on the wide round
    // the interactions, then the pages to load. The checks below repeat the same conditions, so a
    // change here has to be made there too.
    std::vector<wxString> args;
    for (int width : {1280, kNarrow})
    {
        args.push_back(wxString::Format("--width=%d", width));
        // Each kind's own interaction, on the desktop layout.
        for (const SPlaced& one : m_placed)
            if (width != kNarrow && one.kind->action != EKindAction::None)
                args.push_back("--act=" + one.name + ActionName(one.kind->action));
        args.push_back(Request("index.php", m_placed));
        // A kind with a page of its own is requested by that page's file name. The lookup of the
        // result builds the name in the same way, and the two must agree or FindSeen returns null.
        for (const SPlaced& one : m_ownPlaced)
            args.push_back(m_project->FindPageID(one.pageId)->m_strName + ".php");
    }
    const std::vector<SPageSeen> seen = Drive(server, args);
    for (int width : {1280, kNarrow})
    {
        const SPageSeen* page = FindSeen(seen, "index.php", width);
        ASSERT_NE(page, nullptr) << "index.php was not loaded at " << width;
        EXPECT_TRUE(page->errors.empty()) << "the page of every kind at " << width << " px:" << Joined(page->errors);
        EXPECT_LE(page->pageWidth, width) << "the page of every kind at " << width << " px is wider than its layout:"
                                          << Joined(page->wide);
        for (const SPlaced& one : m_placed)
        {
            // The same condition that added the --act argument. On the narrow round no interaction
            // was asked for, so none may be expected.
            if (width != kNarrow && one.kind->action != EKindAction::None)
            {
                // Only the answer "changed" counts as success. A missing entry is reported as "not
                // tried", which tells an interaction that was not carried out from one that had no
                // effect.
                const auto act = page->acts.find(one.name);
                EXPECT_TRUE(act != page->acts.end() && act->second == "changed")
                    << KindName(*one.kind) << ", published page at " << width << " px: its own interaction ("
                    << ActionName(one.kind->action).Mid(1)
                    << ") changes nothing: " << (act == page->acts.end() ? wxString("not tried") : act->second);
            }
            // Comes after the interaction check on purpose: a kind without a box to measure must
            // still have its interaction tested.
            if (!Takes(*one.kind, EKindPath::Box))
                continue;
            const wxRect& rect = width == kNarrow ? one.narrow : one.desktop;
            const sitecheck::CElementBox* box = page->BoxOf(one.name);
            if (!box)
            {
                // A missing element is recorded without ending the test, and the loop moves on
                // because the box check below dereferences the pointer.
                ADD_FAILURE() << KindName(*one.kind) << ", published page at " << width << " px: no element "
                              << one.name;
                continue;
            }
            EXPECT_TRUE(Near(*box, rect, *one.kind)) << KindName(*one.kind) << ", published page at " << width
                                          << " px: its box is at " << Describe(*box) << ", designed at "
                                          << Describe(rect);
        }
        for (const SPlaced& one : m_ownPlaced)
        {
            const wxString file = m_project->FindPageID(one.pageId)->m_strName + ".php";
            const SPageSeen* own = FindSeen(seen, file, width);
            ASSERT_NE(own, nullptr);
            // A kind that rules its page may refuse it: what the visitor
            // gets then is a page of the site, in its language.
            std::vector<wxString> errors;
            // Leaves out the two forms in which a 403 is reported, the page's file followed by a
            // tab and the status, and the text "status of 403". A 500 for the same file stays in
            // the list and fails the test.
            for (const wxString& error : own->errors)
                if (!error.Contains(file + "\t403") && !error.Contains("status of 403"))
                    errors.push_back(error);
            EXPECT_TRUE(errors.empty()) << KindName(*one.kind) << ", its own page at " << width << " px:" << Joined(errors);
            EXPECT_TRUE(own->document.StartsWith("text/html") && !own->title.empty() && own->language == "en")
                << KindName(*one.kind) << ", its own page at " << width << " px is no page of the site: "
                << own->document << ", title \"" << own->title << "\", language \"" << own->language << "\"";
            EXPECT_LE(own->pageWidth, width) << KindName(*one.kind) << ", its own page at " << width
                                             << " px is wider than its layout";
        }
    }
}

// What an object's addresses lead to, from the page that shows it: a link
// or a form's target page by its address below the site's root (the page's
// own address written as "<page>"), a page it embeds as a page, any other
// file by its bytes (a page's pictures may be written beside it).
static std::map<wxString, std::set<wxString>> TargetsByOwner(const SPageSeen& page,
                                                             const std::map<wxString, wxString>& owners)
{
    std::map<wxString, std::set<wxString>> targets;
    for (const SPageSeen::STarget& target : page.targets)
    {
        // Turns the element's name on this page into the name of the original object, so that
        // results from different pages share their keys. Addresses whose owner is not in the map
        // are gathered under "-".
        const auto owner = owners.find(target.owner);
        const wxString key = owner == owners.end() ? wxString("-") : owner->second;
        wxString address = target.address;
        // On index.php the address "index.php?x=1" becomes "<page>?x=1", and "framed.php?x=1" on
        // framed.php becomes the same. Without this, a link from a page to itself would count as a
        // difference between pages. The question mark is part of the test so that a longer file
        // name is not cut.
        if (address == page.page || address.StartsWith(page.page + "?"))
            address = "<page>" + address.Mid(page.page.length());
        const bool followed =
            (target.attribute == "a@href" || target.attribute == "form@action") && target.content == "page";
        // A set keeps one entry for equal strings, so two links from one object to the same target
        // count once; what is compared is where an object leads, not how often.
        targets[key].insert(target.attribute + " " + (followed ? address : target.content));
    }
    return targets;
}

// Takes what each object leads to from the root page as the standard and compares the other two
// pages with it, after mapping the copies' names back to the originals.
TEST_F(KindMatrix, EveryKindsAddressesAnswerFromAFolderTwoDownAndFromAMasterPage)
{
    MakeSite(0, false);
    ASSERT_FALSE(HasFatalFailure());
    CBriselPageItem* index = m_item;
    // The same objects on a page two folders down, and on a master page
    // that a page at the root uses.
    CBriselPageItem* folder = NewFolder("info", nullptr);
    // The second folder gets the first as its parent, which puts the page below at
    // info/more/deep.php.
    CBriselPageItem* inner = NewFolder("more", folder);
    ASSERT_TRUE(folder && inner);
    CBriselPageItem* deep = NewPage("deep", inner, index->m_Page.m_sizePage.y);
    ASSERT_NE(deep, nullptr);
    CopyAllInto(index, deep);
    CBriselPageItem* master = NewPage("master", nullptr, index->m_Page.m_sizePage.y);
    ASSERT_NE(master, nullptr);
    CopyAllInto(index, master);
    CBriselPageItem* framed = NewPage("framed", nullptr, index->m_Page.m_sizePage.y);
    ASSERT_NE(framed, nullptr);
    framed->m_Page.m_bMasterPage = true;
    framed->m_Page.m_strMasterPage = wxString::Format("smartlink://page%05d", master->m_nPageID);
    m_frame->OpenPage(index);
    FlushIdle();

    // Each copy is known by its place among its page's objects.
    auto owners = [&](CBriselPageItem* item) {
        // Pairs objects by index, which relies on CopyAllInto adding the copies in the order of
        // the originals: the third object of the copy page maps to the name of the third original.
        // For the first page itself each name maps to itself.
        std::map<wxString, wxString> names;
        const auto& objects = item->m_Page.m_arrObjects;
        const auto& originals = index->m_Page.m_arrObjects;
        for (size_t i = 0; i < objects.size() && i < originals.size(); ++i)
        {
            names[objects[i]->m_strID] = originals[i]->m_strID;
            // A master page's objects keep their names with the merge's prefix.
            names["bz_" + objects[i]->m_strID] = originals[i]->m_strID;
        }
        return names;
    };
    std::map<wxString, const CKindDescriptor*> kinds;
    for (const SPlaced& one : m_placed)
        kinds[one.name] = one.kind;

    testutil::CTempDir published;
    Publish(*m_project, published.Path());
    ASSERT_FALSE(HasFatalFailure());
    phpserver::CPhpServer server(published.Path(), published.File("mail.txt"), published.File("php.log"));
    ASSERT_TRUE(server.IsOk());
    // Both spellings of each name come along, plain and prefixed, because owners() returns both.
    std::vector<wxString> ids;
    for (const auto& name : owners(deep))
        ids.push_back(name.first);
    for (const auto& name : owners(index))
        ids.push_back(name.first);
    std::vector<wxString> args;
    // No width is passed here, yet the results are looked up at 1280, so the test relies on that
    // being the width the driver uses by itself. The --targets switch is repeated before each
    // page.
    for (const wxString& page : {wxString("index.php"), wxString("info/more/deep.php"), wxString("framed.php")})
    {
        wxString request = page;
        for (const wxString& id : ids)
            request << "|" << id;
        args.push_back("--targets");
        args.push_back(request);
    }
    const std::vector<SPageSeen> seen = Drive(server, args);
    const SPageSeen* root = FindSeen(seen, "index.php", 1280);
    ASSERT_NE(root, nullptr);
    const auto fromRoot = TargetsByOwner(*root, owners(index));
    for (const auto& [page, item] : {std::pair<wxString, CBriselPageItem*>{"info/more/deep.php", deep},
                                     std::pair<wxString, CBriselPageItem*>{"framed.php", framed}})
    {
        const SPageSeen* there = FindSeen(seen, page, 1280);
        ASSERT_NE(there, nullptr) << page;
        const wxString path = page == "framed.php" ? "on a master page" : "in a folder two levels down";
        EXPECT_TRUE(there->errors.empty()) << "the page of every kind " << path << ":" << Joined(there->errors);
        for (const SPageSeen::STarget& target : there->targets)
            if (target.status != "200")
            {
                // The framed page has no copies of its own, so its elements have to be looked up
                // among the master page's objects.
                const auto named = owners(item == framed ? master : item);
                const auto owner = named.find(target.owner);
                // Two lookups in a row, from the element's name to the original's and from there
                // to the kind. The first must be tested for a miss before its result is read; a
                // miss in either one names the page instead of a kind.
                const auto kind = owner == named.end()
                                      ? kinds.end()
                                      : kinds.find(owner->second);
                ADD_FAILURE() << (kind == kinds.end() ? std::string("the page") : KindName(*kind->second)) << ", "
                              << path << ": " << target.attribute << " " << target.address << " answers "
                              << target.status;
            }
        const auto fromThere = TargetsByOwner(*there, owners(item == framed ? master : item));
        for (const SPlaced& one : m_placed)
        {
            const auto a = fromRoot.find(one.name);
            const auto b = fromThere.find(one.name);
            // Stands in for an object without any address on one of the pages. It has to be a
            // named local, because the references below may bind to it and are used until the end
            // of the round.
            const std::set<wxString> none;
            const std::set<wxString>& rootTargets = a == fromRoot.end() ? none : a->second;
            const std::set<wxString>& thereTargets = b == fromThere.end() ? none : b->second;
            std::vector<wxString> onlyRoot, onlyThere;
            // Taken in both directions, since one difference shows only one side: with {a, b} at
            // the root and {b, c} there, the first gives a and the second gives c. The algorithm
            // needs sorted input, which std::set provides.
            std::set_difference(rootTargets.begin(), rootTargets.end(), thereTargets.begin(), thereTargets.end(),
                                std::back_inserter(onlyRoot));
            std::set_difference(thereTargets.begin(), thereTargets.end(), rootTargets.begin(), rootTargets.end(),
                                std::back_inserter(onlyThere));
            EXPECT_TRUE(onlyRoot.empty() && onlyThere.empty())
                << KindName(*one.kind) << ", " << path << ": it leads elsewhere than from the root; from the root only:"
                << Joined(onlyRoot) << "\n from there only:" << Joined(onlyThere);
        }
    }
    // The comparison above would pass if an address failed in the same way on every page, so the
    // root's own answers are checked too. Here the owners already are the originals' names and
    // need no mapping.
    for (const SPageSeen::STarget& target : root->targets)
    {
        const auto kind = kinds.find(target.owner);
        EXPECT_EQ(target.status, "200") << (kind == kinds.end() ? std::string("the page") : KindName(*kind->second))
                                        << ", page at the root: " << target.attribute << " " << target.address;
    }
}

// Copies the first page twice onto one page, moves the second set below the first and compares
// each object with its twin at the same place in the other set.
TEST_F(KindMatrix, TwoOfEveryKindBesideEveryOtherKeepTheirOwnNamesAndLooks)
{
    MakeSite(0, false);
    ASSERT_FALSE(HasFatalFailure());
    CBriselPageItem* index = m_item;
    // The second set is moved down by one full page height. With a height of 1000, an object at y
    // 100 has its twin at y 1100, on a page 2040 pixels high.
    const int height = index->m_Page.m_sizePage.y;
    CBriselPageItem* pair = NewPage("pair", nullptr, 2 * height + 40);
    ASSERT_NE(pair, nullptr);
    CopyAllInto(index, pair);
    // The number of objects after the first copying marks where the second set starts, so objects
    // i and first + i are copies of the same original.
    const size_t first = pair->m_Page.m_arrObjects.size();
    CopyAllInto(index, pair);
    // The second of each kind goes below the first ones.
    std::vector<CBriselObject*> second(pair->m_Page.m_arrObjects.begin() + first, pair->m_Page.m_arrObjects.end());
    for (CBriselObject* object : second)
    {
        wxRect rect = object->m_rect;
        rect.y += height;
        object->MoveTo(rect, m_view);
    }
    // Set once more after the copying and moving, so that the page has this height whatever those
    // steps left.
    pair->m_Page.m_sizePage.y = 2 * height + 40;
    m_frame->OpenPage(index);
    FlushIdle();

    const auto& objects = pair->m_Page.m_arrObjects;
    const auto& originals = index->m_Page.m_arrObjects;
    // Everything below reads objects[first + i]; this keeps that index in range and the pairing
    // right.
    ASSERT_EQ(objects.size(), 2 * first);
    std::map<wxString, const CKindDescriptor*> kinds;
    for (const SPlaced& one : m_placed)
        kinds[one.name] = one.kind;
    struct STwo
    {
        const CKindDescriptor* kind;
        CBriselObject* a;
        CBriselObject* b;
    };
    std::vector<STwo> twos;
    wxString request = "pair.php";
    for (size_t i = 0; i < first && i < originals.size(); ++i)
    {
        // An object of the first page that is not among the placed kinds has no descriptor to
        // report under and is left out of the pairs.
        const auto kind = kinds.find(originals[i]->m_strID);
        if (kind == kinds.end())
            continue;
        twos.push_back({kind->second, objects[i], objects[first + i]});
        // Asks for each name plain and with the merge's prefix.
        for (CBriselObject* object : {objects[i], objects[first + i]})
            request << "|" << object->m_strID << "|bz_" << object->m_strID;
    }
    testutil::CTempDir published;
    Publish(*m_project, published.Path());
    ASSERT_FALSE(HasFatalFailure());
    phpserver::CPhpServer server(published.Path(), published.File("mail.txt"), published.File("php.log"));
    ASSERT_TRUE(server.IsOk());
    const std::vector<SPageSeen> seen = Drive(server, {request});
    const SPageSeen* page = FindSeen(seen, "pair.php", 1280);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->errors.empty()) << "the page of two of every kind:" << Joined(page->errors);
    for (const STwo& two : twos)
    {
        const std::string name = KindName(*two.kind);
        // Checked on the objects themselves, apart from the page: two equal names here would
        // explain any duplicate elements found below.
        EXPECT_NE(two.a->m_strID, two.b->m_strID) << name << ", two of a kind: both are named " << two.a->m_strID;
        for (CBriselObject* object : {two.a, two.b})
        {
            // An entry in this map already means the name occurs more than once. The message reads
            // count->second, which is evaluated only when the expectation fails, that is, when
            // there is an entry.
            const auto count = page->duplicates.find(object->m_strID);
            EXPECT_TRUE(count == page->duplicates.end())
                << name << ", two of a kind beside every other: " << count->second << " elements are named "
                << object->m_strID;
            if (!Takes(*two.kind, EKindPath::Box))
                continue;
            const sitecheck::CElementBox* box = page->BoxOf(object->m_strID);
            if (!box)
            {
                ADD_FAILURE() << name << ", two of a kind: no element " << object->m_strID;
                continue;
            }
            // The object's rectangle is read after the move, so the second of a pair is expected
            // at its shifted place.
            EXPECT_TRUE(Near(*box, object->m_rect, *two.kind)) << name << ", two of a kind: " << object->m_strID << " is at "
                                                    << Describe(*box) << ", designed at "
                                                    << Describe(object->m_rect);
        }
        // Either pointer may be null when the page has no such element. For kinds with a box that
        // has been reported above, so the looks are compared only when both are there.
        const wxString* lookA = page->LookOf(two.a->m_strID);
        const wxString* lookB = page->LookOf(two.b->m_strID);
        if (Takes(*two.kind, EKindPath::Box) && lookA && lookB)
        {
            EXPECT_EQ(*lookA, *lookB)
                << name << ", two of a kind: " << two.a->m_strID << " and " << two.b->m_strID << " look different";
        }
    }
    // Every other duplicated id names what wrote it.
    for (const auto& [id, count] : page->duplicates)
        EXPECT_EQ(count, 1) << "two of every kind: " << count << " elements are named " << id;
}

// The values the inspector shows for the object, row by row.
static std::map<wxString, wxString> ShownRows(wxPropertyGridPage* page)
{
    // A null page gives an empty map. Rows are keyed by property name, and categories are not
    // visited.
    std::map<wxString, wxString> rows;
    if (!page)
        return rows;
    for (wxPropertyGridIterator it = page->GetIterator(wxPG_ITERATE_PROPERTIES); !it.AtEnd(); ++it)
        rows[(*it)->GetName()] = (*it)->GetValueAsString(wxPG_FULL_VALUE);
    return rows;
}

// Notes each object's record and inspector rows, closes the project, opens the saved file and
// takes the same notes again.
TEST_F(KindMatrix, EveryKindReadsBackByteForByteAndTheInspectorShowsItsValues)
{
    MakeSite(0, true);
    ASSERT_FALSE(HasFatalFailure());
    // The indexes of this list, of the records and of the shown rows belong together: entry i is
    // the same object in all three. A missing object ends the test in the first loop, so no gap
    // can shift them.
    std::vector<SPlaced> all = m_placed;
    all.insert(all.end(), m_ownPlaced.begin(), m_ownPlaced.end());
    // Takes the document as a parameter because m_project is replaced halfway through. Pages and
    // objects are found again by their ids, as pointers into the closed project must not be used.
    auto pageOf = [&](CBriselDoc* doc, const SPlaced& one) { return doc->FindPageID(one.pageId); };
    std::vector<std::vector<unsigned char>> records;
    std::vector<std::map<wxString, wxString>> shown;
    const wxString path = m_site.File("site.brs");
    // Saved before the records are taken, so any change that saving makes to the objects is in
    // both sets of notes, and both are taken from a project with the same path.
    ASSERT_TRUE(SaveAs(path));
    for (const SPlaced& one : all)
    {
        CBriselPageItem* item = pageOf(m_project, one);
        CBriselObject* object = Find(item, one.objectId);
        ASSERT_NE(object, nullptr);
        records.push_back(Record(*object, m_project));
        m_frame->OpenPage(item);
        FlushIdle();
        m_view->Select(object, false);
        FlushIdle();
        shown.push_back(ShownRows(m_frame->GetPropertyInspector()->GetPropertiesPage()));
        // Clears the selection, so the next object is not selected on top of this one.
        m_view->Select(nullptr, false);
    }
    // Opened as File > Open opens it, in the window.
    CloseProjects(m_manager);
    FlushIdle();
    // With wxDOC_SILENT the given path is opened without a file dialog. The cast gives null if no
    // document of the expected class comes back, which the assertion catches before it is used.
    m_project = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(path, wxDOC_SILENT));
    ASSERT_NE(m_project, nullptr);
    FlushIdle();
    m_view = wxDynamicCast(m_project->GetFirstView(), CBriselView);
    ASSERT_NE(m_view, nullptr);
    for (size_t i = 0; i < all.size(); ++i)
    {
        const SPlaced& one = all[i];
        const std::string name = KindName(*one.kind);
        CBriselPageItem* item = pageOf(m_project, one);
        ASSERT_NE(item, nullptr);
        CBriselObject* object = Find(item, one.objectId);
        if (!object)
        {
            // The loss of one object is recorded and the others are still compared.
            ADD_FAILURE() << name << ", saved and reopened: it is gone";
            continue;
        }
        const std::vector<unsigned char> record = Record(*object, m_project);
        EXPECT_TRUE(record == records[i]) << name << ", saved and reopened: its record reads back otherwise, "
                                          << FirstDifference(records[i], record);
        m_frame->OpenPage(item);
        FlushIdle();
        m_view->Select(object, false);
        FlushIdle();
        const std::map<wxString, wxString> rows = ShownRows(m_frame->GetPropertyInspector()->GetPropertiesPage());
        std::vector<wxString> differ;
        // Goes through the rows noted before closing. A row that is gone and a row with another
        // value are listed apart, the latter as "new for old"; a row that appears only after
        // reopening is not looked at.
        for (const auto& [row, value] : shown[i])
        {
            const auto now = rows.find(row);
            if (now == rows.end())
                differ.push_back(row + ": no longer shown");
            else if (now->second != value)
                differ.push_back(row + ": " + now->second + " for " + value);
        }
        EXPECT_TRUE(differ.empty()) << name << ", saved and reopened: the inspector shows" << Joined(differ);
        m_view->Select(nullptr, false);
    }
}

TEST_F(KindMatrix, EveryKindsFilesAreInTheBackupsAsTheyAreOpened)
{
    MakeSite(0, false);
    ASSERT_FALSE(HasFatalFailure());
    const wxString path = m_site.File("site.brs");
    wxString error;
    // Has to be set before the first save, because the second save below is expected to leave a
    // numbered copy.
    GetAppSettings().m_nMaxBackups = 3;
    // Saved, and saved again: the first save is kept as the previous version.
    ASSERT_TRUE(SaveAs(path));
    ASSERT_TRUE(SaveAs(path));
    const wxString backups = GetAppSettings().m_strBackupFolder;
    ASSERT_TRUE(CAutoBackup::WriteCopy(*m_project, backups, error)) << error;
    // The newest numbered copy: the version before the last save.
    wxString previous;
    // Each copy found replaces the one before, so the highest number wins: with site_01 and
    // site_02 present, site_02 is taken. Gaps do not stop the search, and with no copy the name
    // stays empty and the existence check below fails.
    for (int number = 1; number < 100; ++number)
    {
        const wxString copy = wxFileName(backups, wxString::Format("site_%02d.brs", number)).GetFullPath();
        if (wxFileExists(copy))
            previous = copy;
    }
    const wxString automatic = wxFileName(backups, CAutoBackup::BackupFileName(m_project->GetTitle())).GetFullPath();
    std::vector<SPlaced> all = m_placed;
    all.insert(all.end(), m_ownPlaced.begin(), m_ownPlaced.end());
    for (const auto& [backup, what] : {std::pair<wxString, const char*>{previous, "the previous version"},
                                       std::pair<wxString, const char*>{automatic, "the automatic backup"}})
    {
        ASSERT_TRUE(wxFileExists(backup)) << what << " was not written: " << backup;
        // Opened as a separate document while the project stays open, so its objects and files can
        // be compared with the originals side by side.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(backup, error)) << what << ": " << error;
        for (const SPlaced& one : all)
        {
            CBriselPageItem* item = opened.FindPageID(one.pageId);
            ASSERT_NE(item, nullptr);
            CBriselObject* object = Find(item, one.objectId);
            CBriselObject* original = Find(m_project->FindPageID(item->m_nPageID), one.objectId);
            ASSERT_TRUE(object && original) << KindName(*one.kind);
            // Equal counts make the index valid on both sides; the files are then compared slot by
            // slot.
            ASSERT_EQ(object->GetAssetCount(), original->GetAssetCount()) << KindName(*one.kind) << ", " << what;
            for (int i = 0; i < object->GetAssetCount(); ++i)
            {
                const wxString name = object->GetAssetFileName(i);
                // A slot without a file has nothing to look for.
                if (name.empty())
                    continue;
                // Each name is resolved by its own document, because the backup lies in another
                // folder than the project. The bytes are compared, not the paths, so a file may be
                // stored elsewhere as long as its content is the same.
                const wxString file = opened.GetAbsolutePath(name);
                const wxString originalFile = m_project->GetAbsolutePath(original->GetAssetFileName(i));
                EXPECT_TRUE(wxFileExists(file) &&
                            testutil::FileBytes(file) == testutil::FileBytes(originalFile))
                    << KindName(*one.kind) << ", " << what << " opened: its file " << name << " is not there ("
                    << file << ")";
            }
        }
        // Publishing the opened backup also finds files that are needed but are not among the
        // assets compared above.
        testutil::CTempDir published;
        wxArrayString missing;
        Publish(opened, published.Path(), &missing);
        EXPECT_TRUE(missing.IsEmpty()) << what << " published misses:\n" << wxJoin(missing, '\n');
    }
}

// What one object publishes alone on its page, with the names that are its
// own written as placeholders (its name, the original's, the page's file
// and the numbers that keep the files it writes apart), so that a copy
// elsewhere and under another name reads the same.
static wxString MarkupAlone(CBriselDoc& doc, CBriselPageItem* item, CBriselObject* object, const wxString& folder,
                            const wxString& original = wxString())
{
    const wxString file = folder + "/" + item->m_strName + ".php";
    // Page titles differ between the pages compared and would show up in the markup, so a fixed
    // one is used while writing. The page is the live one, so its title must be put back before
    // the function returns.
    const wxString title = item->m_Page.m_strTitle;
    item->m_Page.m_strTitle = "Kinds";
    CHtmlGenerator generator;
    doc.InitHtmlGenerator(&item->m_Page, generator);
    wxArrayString errors;
    generator.m_pErrors = &errors;
    // The counter is static and so shared by all generators. Without the reset, the numbers in an
    // object's markup would depend on what was written before it.
    CHtmlGenerator::ResetZIndex();
    std::vector<CBriselObject*> objects{object};
    generator.SaveHTML(item, objects, file, 0);
    item->m_Page.m_strTitle = title;
    wxString html;
    wxFile in;
    if (in.Open(file))
        in.ReadAll(&html, wxConvUTF8);
    html.Replace(item->m_strName + ".php", "<page>");
    // The copy's markup may still hold the original's name, for example in a text, so both are
    // replaced. For the original itself the second name is empty and is skipped.
    for (const wxString& name : {object->m_strID, original})
    {
        if (name.empty())
            continue;
        html.Replace(name, "<name>");
        // Also catches names written in lower case.
        html.Replace(name.Lower(), "<name>");
    }
    // Generated pictures are numbered per page ("img0001" on the first page,
    // "img5_2" on others), and a kind's own pages and feeds are numbered apart.
    static const wxRegEx numbered("(img)(?:[0-9]+_[0-9]+|[0-9]{4,})|(<name>)_?[0-9]+|(rss)(_[0-9]+)?\\.xml",
                                  wxRE_ADVANCED);
    // Must come after the names are replaced, since the pattern looks for "<name>". It turns
    // "img0001" and "img5_2" into "img#", "<name>_2" into "<name>#" and "rss_3.xml" into "rss#";
    // "img12" has neither four digits nor an underscore and stays.
    numbered.ReplaceAll(&html, "\\1\\2\\3#");
    // Makes "./file" and "file" at the start of a quoted value read the same.
    html.Replace("\"./", "\"");
    return html;
}

// The first line where two texts part.
static std::string FirstDifference(const wxString& a, const wxString& b)
{
    // The zero turns off wxSplit's escape character. With the default, a backslash before a line
    // break would join two lines and be dropped, and the line numbers would be off.
    const wxArrayString x = wxSplit(a, '\n', 0), y = wxSplit(b, '\n', 0);
    for (size_t i = 0; i < std::max(x.size(), y.size()); ++i)
    {
        const wxString l = i < x.size() ? x[i] : wxString("(none)");
        const wxString r = i < y.size() ? y[i] : wxString("(none)");
        if (l != r)
            return wxString::Format("line %zu: original\n  %s\n copy\n  %s", i + 1, l.Left(400), r.Left(400))
                .utf8_string();
    }
    return std::string();
}

// Takes notes on every original once, then holds them against the copies made along each path. The
// paths into other projects come last because they close the project the copies are made from.
TEST_F(KindMatrix, EveryKindCopiesWithItsMarkupAndItsFiles)
{
    MakeSite(0, false);
    ASSERT_FALSE(HasFatalFailure());
    CBriselPageItem* index = m_item;
    testutil::CTempDir scratch;
    // What each kind publishes and the bytes of every file it uses.
    struct SOriginal
    {
        // Null for an object that is not a placed kind. Such an object is not compared, but it
        // still counts when the number of copies is checked.
        const CKindDescriptor* kind;
        wxString name;
        // wxWidgets keeps one class info per class, so comparing the pointers compares the
        // classes.
        const wxClassInfo* classInfo;
        wxRect rect;
        wxString markup;
        std::vector<unsigned char> record;
        std::vector<wxString> names; // the files it uses
        // Runs parallel to names; a slot without a file has an empty entry, so the indexes stay
        // the same as the object's.
        std::vector<std::vector<unsigned char>> files;
    };
    std::vector<SOriginal> originals;
    std::map<wxString, const CKindDescriptor*> kinds;
    for (const SPlaced& one : m_placed)
        kinds[one.name] = one.kind;
    for (CBriselObject* object : index->m_Page.m_arrObjects)
    {
        const auto kind = kinds.find(object->m_strID);
        // Markup, record and file bytes are copied out now, because the project and its objects
        // are gone by the time of the last comparisons.
        SOriginal original{kind == kinds.end() ? nullptr : kind->second, object->m_strID, object->GetClassInfo(),
                           object->m_rect, MarkupAlone(*m_project, index, object, scratch.Path()),
                           Record(*object, m_project), {}, {}};
        for (int i = 0; i < object->GetAssetCount(); ++i)
        {
            const wxString name = object->GetAssetFileName(i);
            original.names.push_back(name);
            original.files.push_back(name.empty() ? std::vector<unsigned char>()
                                                  : testutil::FileBytes(m_project->GetAbsolutePath(name)));
        }
        originals.push_back(original);
    }

    // Each copy on item is the object of the original's class in its place.
    auto compare = [&](CBriselDoc& doc, CBriselPageItem* item, size_t from, const char* path) {
        // The number from is how many objects the page held before the copying: with 2 there and
        // 30 originals, 32 objects are expected. A fatal assertion in here leaves only the lambda,
        // so the test goes on with the next path.
        const auto& objects = item->m_Page.m_arrObjects;
        ASSERT_EQ(objects.size() - from, originals.size()) << path;
        // Each copy is matched once, so two originals of the same class and rectangle need two
        // copies. Matching by class and place leaves the order of the copies free.
        std::set<CBriselObject*> taken;
        for (size_t i = 0; i < originals.size(); ++i)
        {
            const SOriginal& original = originals[i];
            if (!original.kind)
                continue;
            CBriselObject* copy = nullptr;
            for (size_t at = from; at < objects.size() && !copy; ++at)
                if (!taken.count(objects[at]) && objects[at]->GetClassInfo() == original.classInfo &&
                    objects[at]->m_rect == original.rect)
                    copy = objects[at];
            if (!copy)
            {
                ADD_FAILURE() << KindName(*original.kind) << ", " << path << ": no copy in its place";
                continue;
            }
            taken.insert(copy);
            const std::string name = KindName(*original.kind);
            // Passes the original's name as well, so that traces of it in the copy's markup become
            // the same placeholder.
            const wxString markup = MarkupAlone(doc, item, copy, scratch.Path(), original.name);
            // Only the comparison of markup depends on this; the files of such a kind are checked
            // below all the same.
            if (Takes(*original.kind, EKindPath::Markup))
            {
                EXPECT_TRUE(markup == original.markup)
                    << name << ", " << path << ": the copy publishes other markup, "
                    << FirstDifference(original.markup, markup) << "\n its record, "
                    << FirstDifference(original.record, Record(*copy, &doc));
            }
            // Every file the original uses, the copy uses too.
            ASSERT_GE(static_cast<size_t>(copy->GetAssetCount()), original.files.size()) << name << ", " << path;
            // The copy may have more slots than the original but not fewer, so f is a valid index
            // on both sides.
            for (int f = 0; f < static_cast<int>(original.files.size()); ++f)
            {
                // Passed over only when the slot is empty on both sides.
                if (original.names[f].empty() && copy->GetAssetFileName(f).empty())
                    continue;
                const wxString file = doc.GetAbsolutePath(copy->GetAssetFileName(f));
                EXPECT_TRUE(wxFileExists(file) && testutil::FileBytes(file) == original.files[f])
                    << name << ", " << path << ": the copy's file " << copy->GetAssetFileName(f) << " is not "
                    << "the original's (" << file << ")";
            }
        }
        testutil::CTempDir published;
        wxArrayString missing;
        // Publishes the whole project, so a file missing from any of its pages is reported, not
        // just one from the copies.
        Publish(doc, published.Path(), &missing);
        EXPECT_TRUE(missing.IsEmpty()) << path << ", published, misses:\n" << wxJoin(missing, '\n');
    };

    // Within the project, on a page of its own.
    CBriselPageItem* pasted = NewPage("pasted", nullptr, index->m_Page.m_sizePage.y);
    ASSERT_NE(pasted, nullptr);
    CopyAllInto(index, pasted);
    compare(*m_project, pasted, 0, "pasted within the project");
    // The page duplicated.
    m_frame->OpenPage(index);
    FlushIdle();
    // The command does not hand back the page it makes, so the ids are noted first and the page
    // with an id not among them is the duplicate.
    std::set<int> pages;
    for (CBriselPageItem* page : m_project->m_arrPageItems)
        pages.insert(page->m_nPageID);
    ASSERT_TRUE(Command(ID_PAGE_CLONE));
    FlushIdle();
    CBriselPageItem* duplicate = nullptr;
    for (CBriselPageItem* page : m_project->m_arrPageItems)
        if (!pages.count(page->m_nPageID))
            duplicate = page;
    ASSERT_NE(duplicate, nullptr) << "no page was duplicated";
    compare(*m_project, duplicate, 0, "the page duplicated");
    // Saved as a template, and a new site made from it.
    {
        wxString error;
        const wxString path = CBriselDoc::GetTemplatePath("Kinds", "Every kind", error);
        ASSERT_TRUE(m_project->SaveAsTemplate(path, error)) << error;
        testutil::CTempDir projects;
        CBriselDoc made;
        ASSERT_TRUE(made.CreateFromTemplate(path, projects.File("made.brs"), error)) << error;
        // Relies on the project made from the template keeping the page ids of its source.
        CBriselPageItem* first = made.FindPageID(index->m_nPageID);
        ASSERT_NE(first, nullptr);
        compare(made, first, 0, "through a template");
    }

    // Into another project, saved in another folder, and into a new one.
    m_frame->OpenPage(index);
    FlushIdle();
    // The command works on the open page, which is why the first page was opened again. The
    // copying is done once, before the loop, so both pastes are made from the clipboard after the
    // source project has been closed.
    ASSERT_TRUE(Command(wxID_SELECTALL));
    ASSERT_TRUE(Command(wxID_COPY));
    FlushIdle();
    testutil::CTempDir other;
    // SaveAs below needs the folder to be there.
    wxFileName::Mkdir(other.File("elsewhere"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // Read now, because index belongs to the project that the loop closes in its first round.
    const int height = index->m_Page.m_sizePage.y;
    for (const bool saved : {true, false})
    {
        // Also closes the project of the round before, so each round starts from a new one;
        // m_project and m_view are set again since the old pointers are no longer valid.
        CloseProjects(m_manager);
        FlushIdle();
        m_project = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
        ASSERT_NE(m_project, nullptr);
        FlushIdle();
        m_view = wxDynamicCast(m_project->GetFirstView(), CBriselView);
        ASSERT_NE(m_view, nullptr);
        CBriselPageItem* item = m_frame->GetPageItem();
        ASSERT_NE(item, nullptr);
        SetUpPage(item->m_Page, "Kinds", height);
        wxString error;
        if (saved)
        {
            ASSERT_TRUE(SaveAs(other.File("elsewhere/other.brs")));
        }
        // Counted right before pasting, so whatever a new page starts with is not taken for a
        // copy.
        const size_t before = item->m_Page.m_arrObjects.size();
        ASSERT_TRUE(Command(wxID_PASTE));
        FlushIdle();
        m_view->Select(nullptr, false);
        compare(*m_project, item, before, saved ? "pasted into another saved project" : "pasted into a new project");
    }
}
