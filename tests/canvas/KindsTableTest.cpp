// Every kind with a tool, as its descriptor says, on the real canvas: a kind
// that is built is inserted by its own tool (dragged, or drawn point by
// point), draws something, is published as markup the Nu checker accepts,
// copies to an equal record and comes back byte for byte from a saved and
// reopened project; a kind that is not built is neither inserted, dropped
// nor pasted.
#include "CanvasFixture.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"

#include "canvas/BriselDataObjects.h"
#include "canvas/ObjectTool.h"
#include "common/SiteCheck.h"
#include "core/ModalDialog.h"
#include "core/wxSerialize.h"
#include "dialogs/FileChooserDlg.h"
#include "html/HtmlGenerator.h"
#include "objects/KindRegistry.h"
#include "objects/script/ui/InsertJavaScriptDlg.h"

#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <map>
#include <set>
#include <string>

namespace
{
// The object's record as a project stores it (without its class name).
std::vector<unsigned char> Record(CBriselObject& object, CBriselDoc* doc)
{
    wxMemoryOutputStream stream;
    {
        wxSerialize ar(stream, 1, wxEmptyString);
        ar.SetUserData(doc);
        object.Serialize(ar);
        ar.Flush();
    }
    return testutil::StreamBytes(stream);
}

// The object's record but for the fields that a kind's own copy may leave
// as a new object has them (the group, the lock, the reserved number, the
// flags of its own files), which are written as a new object has them.
std::vector<unsigned char> RecordAsCopied(CBriselObject& object, CBriselDoc* doc)
{
    const int group = object.m_nGroupID, reserved = object.m_nReserved;
    const bool locked = object.m_bLocked, skip = object.m_bSkipOwnFiles;
    const bool assets = object.m_bAssetsModified, files = object.m_bFilesModified;
    object.m_nGroupID = -1;
    object.m_nReserved = -1;
    object.m_bLocked = object.m_bSkipOwnFiles = object.m_bAssetsModified = object.m_bFilesModified = false;
    std::vector<unsigned char> record = Record(object, doc);
    object.m_nGroupID = group;
    object.m_nReserved = reserved;
    object.m_bLocked = locked;
    object.m_bSkipOwnFiles = skip;
    object.m_bAssetsModified = assets;
    object.m_bFilesModified = files;
    return record;
}

// The pixels the object draws on a white page of that size that are not white.
int InkOf(CBriselObject& object, const wxSize& pageSize)
{
    wxBitmap bitmap(pageSize.x, pageSize.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        object.Draw(&dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    int ink = 0;
    const unsigned char* rgb = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
        if (rgb[3 * i] != 255 || rgb[3 * i + 1] != 255 || rgb[3 * i + 2] != 255)
            ++ink;
    return ink;
}

std::string Name(const CKindDescriptor& kind)
{
    return std::string(kind.label) + " (" + std::to_string(kind.toolId) + ")";
}
} // namespace

class KindsTable : public CanvasFixture
{
public:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        // The fixture's boxes are no kind of the program: a clean page.
        for (CBriselObject* box : {a, b, c})
        {
            view->Remove(box);
            doc->Remove(item, box);
            box->Remove(item);
        }
        a = b = c = nullptr;
        // The shipped themes, as the program installs them at start-up: a
        // kind drawn and published in the page's theme finds it.
        m_savedDataFolder = CBriselApp::GetUserDataFolder();
        m_bSavedCopyThemes = GetAppSettings().m_bCopyThemes;
        CBriselApp::SetUserDataFolder(m_data.Path());
        GetAppSettings().m_bCopyThemes = true;
        CBriselApp::CopyThemes();
        m_picture = m_files.File("picture.png");
        wxImage picture(64, 48);
        picture.SetRGB(wxRect(0, 0, 64, 48), 200, 60, 60);
        ASSERT_TRUE(picture.SaveFile(m_picture, wxBITMAP_TYPE_PNG));
        // The image chooser is answered with the picture, the script picker
        // with its first script; every other dialog (the form wizard's
        // among them) is cancelled.
        m_previousRunner = SetModalDialogRunner([this](wxDialog& dialog) {
            if (dynamic_cast<CInsertJavaScriptDlg*>(&dialog))
                return static_cast<int>(wxID_OK);
            // A chooser of several pictures (a slide show's, a gallery's)
            // is answered with the picture.
            if (auto* several = dynamic_cast<CFileChooserDlg*>(&dialog); several && several->HasFlag(wxFD_MULTIPLE))
            {
                several->SetPaths(wxArrayString(1, &m_picture));
                return static_cast<int>(wxID_OK);
            }
            if (auto* chooser = dynamic_cast<wxFileDialog*>(&dialog))
            {
                // The toolkit's chooser takes the path in once it has read
                // the folder.
                chooser->SetPath(m_picture);
                for (int i = 0; i < 200 && chooser->GetPath() != m_picture; ++i)
                {
                    wxTheApp->ProcessPendingEvents();
                    wxYield();
                    wxMilliSleep(10);
                }
                return static_cast<int>(wxID_OK);
            }
            return static_cast<int>(wxID_CANCEL);
        });
    }
    void TearDown() override
    {
        SetModalDialogRunner(m_previousRunner);
        CBriselApp::SetUserDataFolder(m_savedDataFolder);
        GetAppSettings().m_bCopyThemes = m_bSavedCopyThemes;
        CanvasFixture::TearDown();
    }

    std::set<int> ObjectIds()
    {
        std::set<int> ids;
        for (CBriselObject* object : page().m_arrObjects)
            ids.insert(object->m_nObjectID);
        return ids;
    }

    // Inserts the kind with its own tool in the page cell at origin; the
    // objects it added to the page.
    std::vector<CBriselObject*> Insert(const CKindDescriptor& kind, wxPoint origin)
    {
        const std::set<int> before = ObjectIds();
        CBaseTool::g_toolType = kind.toolId;
        if (kind.insertion == EKindInsertion::Points)
        {
            // Two clicks and a double click: three points.
            const wxPoint points[] = {origin + wxPoint(10, 60), origin + wxPoint(60, 10), origin + wxPoint(110, 70)};
            for (const wxPoint& p : points)
            {
                Mouse(wxEVT_MOTION, Win(p), false, false, false);
                Press(p);
                Release(p);
            }
            Mouse(wxEVT_LEFT_DCLICK, Win(points[2]));
            Release(points[2]);
        }
        else
            Drag(origin + wxPoint(10, 10), origin + wxPoint(110, 80));
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        std::vector<CBriselObject*> added;
        for (CBriselObject* object : page().m_arrObjects)
            if (!before.count(object->m_nObjectID))
                added.push_back(object);
        return added;
    }

    testutil::CTempDir m_files;
    testutil::CTempDir m_data;
    wxString m_savedDataFolder;
    bool m_bSavedCopyThemes = false;
    wxString m_picture;
    ModalDialogRunner m_previousRunner;
};

TEST_F(KindsTable, EveryKindIsOfferedInsertedDrawnPublishedCopiedAndSavedAsItsDescriptorSays)
{
    page().m_bAutoPageSize = false;
    page().m_sizePage = wxSize(994, 2800);
    // Published as HTML5, with a title.
    page().m_nDocType = 3;
    page().m_strTitle = "Kinds";
    page().m_bImageToolbarOff = false;
    std::map<int, const CKindDescriptor*> inserted; // object id -> kind
    std::map<int, std::vector<unsigned char>> records;
    int cell = 0;
    int built = 0;
    int notBuilt = 0;
    testutil::CTempDir site;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        if (kind->insertion == EKindInsertion::None)
            continue;
        SCOPED_TRACE(Name(*kind));
        const size_t count = page().m_arrObjects.size();
        if (!kind->built)
        {
            // Neither the tool, nor a drop, nor the toolbox's check lets it in.
            ++notBuilt;
            EXPECT_FALSE(CObjectTool::IsInsertableId(kind->toolId));
            EXPECT_FALSE(CObjectTool::IsDroppableId(kind->toolId));
            EXPECT_TRUE(Insert(*kind, wxPoint(600, 560)).empty());
            canvas()->PlayDrop(kind->toolId, Win(wxPoint(600, 560)));
            EXPECT_EQ(page().m_arrObjects.size(), count);
            continue;
        }
        ++built;
        // Twenty-five rows of six cells fit on the page, with room for the kinds to come.
        ASSERT_LT(cell, 150);
        const wxPoint origin(10 + (cell % 6) * 140, 100 + (cell / 6) * 105);
        ++cell;
        const std::vector<CBriselObject*> added = Insert(*kind, origin);
        // With the companions its insertion adds beside it, after it.
        ASSERT_EQ(added.size(), 1u + kind->companions) << "the tool inserted no single object";
        CBriselObject* object = added.front();
        ASSERT_NE(CKindRegistry::GetClass(*kind), nullptr);
        EXPECT_TRUE(object->IsKindOf(CKindRegistry::GetClass(*kind)));
        view->Select(nullptr, false);

        // It draws something on the canvas.
        EXPECT_GT(InkOf(*object, page().m_sizePage), 0) << "draws nothing";

        // Its copy has its record.
        const std::vector<unsigned char> record = Record(*object, doc);
        std::unique_ptr<CBriselObject> copy(object->Clone(nullptr, nullptr));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetClassInfo(), object->GetClassInfo());
        EXPECT_TRUE(RecordAsCopied(*copy, doc) == RecordAsCopied(*object, doc)) << "its copy differs";

        // Published alone on a page of its own, it writes its markup.
        // The login tools run only on PHP pages: theirs is written as one.
        const bool php = wxString(kind->className).StartsWith("CZizUvudiza");
        const wxString pageFile = site.File(wxString::Format(php ? "kind%d.php" : "kind%d.html", kind->toolId));
        {
            // Its page is a PHP page too.
            const wxString extension = page().m_strExtension;
            if (php)
                page().m_strExtension = "php";
            CHtmlGenerator generator;
            doc->InitHtmlGenerator(&page(), generator);
            wxArrayString errors;
            generator.m_pErrors = &errors;
            CHtmlGenerator::ResetZIndex();
            std::vector<CBriselObject*> objects{object};
            generator.SaveHTML(item, objects, pageFile, 0);
            // The captcha tells that it checks nothing on a page not
            // published as PHP; nothing else has anything to say.
            const size_t told = wxString(kind->className) == "CWebRecaptcha" ? 1 : 0;
            EXPECT_EQ(errors.GetCount(), told) << wxJoin(errors, '\n');
            page().m_strExtension = extension;
        }
        wxString html;
        ASSERT_TRUE(wxFileExists(pageFile));
        {
            wxFile file(pageFile);
            ASSERT_TRUE(file.ReadAll(&html, wxConvUTF8));
        }
        // The file publisher puts nothing into its page, only files beside it;
        // the content placeholder writes nothing of its own on its page (it
        // shapes the pages that use its page as their master page).
        // A page guard writes no markup: its output is the PHP ahead of the
        // page. The user administrator's frame stands without a wrapper.
        if (php && !object->UseDIV() && wxString(kind->className) != "CZizUvudizaAdmin")
            EXPECT_TRUE(html.StartsWith("<?php") && html.Contains(wxS("exit;"))) << "it guards nothing:\n" << html;
        else if (wxString(kind->className) != "CWebFilePublisher" &&
                 wxString(kind->className) != "CWebContentPlaceHolder")
        {
            EXPECT_TRUE(html.Contains(object->m_strID)) << "its markup is not in its page:\n" << html;
        }
        inserted[object->m_nObjectID] = kind;
        records[object->m_nObjectID] = record;
    }
    // More kinds are built with time, fewer are left greyed; every kind is visited.
    EXPECT_GE(built, 75) << built << " built, " << notBuilt << " not built";
    EXPECT_GE(built + notBuilt, 87) << built << " built, " << notBuilt << " not built";

    // Every page written passes the markup checker, but for what one kind
    // writes as it is meant to today: the marquee is the obsolete element
    // of its name.
    const struct
    {
        const char* file;
        const char* message;
    } known[] = {
        {"kind16004.html", "The \u201cmarquee\u201d element is obsolete"},
    };
    sitecheck::CValidation validation = sitecheck::ValidateHtml(site.Path());
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    std::vector<sitecheck::CHtmlMessage> left;
    for (const sitecheck::CHtmlMessage& message : validation.m_arrMessages)
    {
        bool expected = false;
        for (const auto& k : known)
            expected = expected ||
                       (message.m_strFile == k.file && message.m_strText.Contains(wxString::FromUTF8(k.message)));
        if (!expected)
            left.push_back(message);
    }
    validation.m_arrMessages = left;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    // Saved, reopened and saved again: every inserted object comes back
    // with its record (as publishing left it), and the project with its
    // bytes.
    wxString error;
    const wxString first = m_files.File("kinds.brs");
    ASSERT_TRUE(doc->SaveProject(first, error)) << error;
    CBriselDoc reopened;
    ASSERT_TRUE(reopened.OpenProject(first, error)) << error;
    // Both records name their files from the saved project's folder.
    for (CBriselObject* object : page().m_arrObjects)
        if (inserted.count(object->m_nObjectID))
            records[object->m_nObjectID] = Record(*object, &reopened);
    const wxString second = m_files.File("kinds-again.brs");
    ASSERT_TRUE(reopened.SaveProject(second, error)) << error;
    EXPECT_TRUE(testutil::FileBytes(first) == testutil::FileBytes(second)) << "the saved project changed on reopening";
    ASSERT_FALSE(reopened.m_arrPageItems.empty());
    size_t found = 0;
    for (CBriselObject* object : reopened.m_arrPageItems.front()->m_Page.m_arrObjects)
    {
        const auto kind = inserted.find(object->m_nObjectID);
        if (kind == inserted.end())
            continue;
        ++found;
        SCOPED_TRACE(Name(*kind->second));
        EXPECT_TRUE(Record(*object, &reopened) == records[object->m_nObjectID]) << "changed by saving and reopening";
    }
    EXPECT_EQ(found, inserted.size());
}

// A kind that is not built is left out of what is pasted; the rest lands.
TEST_F(KindsTable, KindsNotBuiltAreNotPasted)
{
    // A class that a clipboard could name and that no built kind makes.
    const CKindDescriptor* anchor = nullptr;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        bool built = false;
        for (const CKindDescriptor* other : CKindRegistry::All())
            built = built || (other->built && wxString(other->className) == kind->className);
        if (!anchor && !built && kind->insertion != EKindInsertion::None && CKindRegistry::GetClass(*kind))
            anchor = kind;
    }
    // Every class that only kinds with a tool not built make is refused by the paste.
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        bool built = false;
        for (const CKindDescriptor* other : CKindRegistry::All())
            built = built || (wxString(other->className) == kind->className &&
                              (other->built || other->insertion == EKindInsertion::None));
        if (!built)
        {
            EXPECT_FALSE(CKindRegistry::IsPastable(kind->className)) << kind->className;
        }
    }
    if (!anchor)
        GTEST_SKIP() << "every kind that has a class is built: no object of a kind not built can reach the clipboard";
    ASSERT_FALSE(anchor->built);
    CBriselObject* kept = dynamic_cast<CBriselObject*>(CKindRegistry::GetClass(*anchor)->CreateObject());
    CBriselObject* text = dynamic_cast<CBriselObject*>(wxClassInfo::FindClass("CWebText")->CreateObject());
    ASSERT_TRUE(kept && text);
    kept->m_rect = wxRect(10, 10, 20, 20);
    text->m_rect = wxRect(40, 10, 100, 20);
    {
        wxClipboardLocker locker;
        ASSERT_TRUE(!!locker);
        wxTheClipboard->SetData(new CBriselDataObjects(std::vector<CBriselObject*>{kept, text}));
    }
    delete kept;
    delete text;
    const size_t count = page().m_arrObjects.size();
    canvas()->PasteAt(nullptr);
    ASSERT_EQ(page().m_arrObjects.size(), count + 1);
    EXPECT_TRUE(page().m_arrObjects.back()->IsKindOf(wxClassInfo::FindClass("CWebText")));

    // Only kinds not built: nothing is pasted.
    kept = dynamic_cast<CBriselObject*>(CKindRegistry::GetClass(*anchor)->CreateObject());
    {
        wxClipboardLocker locker;
        ASSERT_TRUE(!!locker);
        wxTheClipboard->SetData(new CBriselDataObjects(std::vector<CBriselObject*>{kept}));
    }
    delete kept;
    canvas()->PasteAt(nullptr);
    EXPECT_EQ(page().m_arrObjects.size(), count + 1);
}
