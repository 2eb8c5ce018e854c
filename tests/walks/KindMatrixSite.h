// A site holding one object of every kind the toolbox offers, made in the
// real main window as a designer makes it: each kind's tool dragged out (or
// its points drawn) on the canvas, with its dialogs answered, then filled in
// with an example of its own lists; a 480 pixel breakpoint that stacks the
// objects in one column. The kinds come from the kind registry: a new kind
// is in this site by being registered, and what a kind cannot take is said
// by its descriptor (CKindDescriptor::notOn).
#pragma once

#include "KindInWindowSite.h"

#include "TestPaths.h"
#include "common/PhpServer.h"
#include "common/SiteCheck.h"

#include "app/BriselApp.h"
#include "canvas/BaseTool.h"
#include "commands/CommandIds.h"
#include "core/wxSerialize.h"
#include "dialogs/FileChooserDlg.h"
#include "dialogs/FormWizard.h"
#include "dialogs/FormWizardPage1.h"
#include "html/HtmlGenerator.h"
#include "html/PublishHandOff.h"
#include "model/BreakPoint.h"
#include "objects/KindRegistry.h"
#include "objects/script/ui/InsertJavaScriptDlg.h"

#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/radiobut.h>
#include <wx/propgrid/manager.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kindmatrix
{
// "Label (ClassName)": how a failure names the kind.
inline std::string KindName(const CKindDescriptor& kind)
{
    return std::string(kind.label) + " (" + kind.className + ")";
}

// Whether the kind takes the path.
inline bool Takes(const CKindDescriptor& kind, unsigned path)
{
    return (kind.notOn & path) == 0;
}

// Every kind the toolbox offers, in registry order.
inline std::vector<const CKindDescriptor*> OfferedKinds()
{
    std::vector<const CKindDescriptor*> kinds;
    for (const CKindDescriptor* kind : CKindRegistry::All())
        if (kind->insertion != EKindInsertion::None && CKindRegistry::IsOffered(kind->toolId))
            kinds.push_back(kind);
    return kinds;
}

// The object's record as a project stores it.
inline std::vector<unsigned char> Record(CBriselObject& object, CBriselDoc* doc)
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

// Hands the generated site over by copying it into a folder.
class CCopyHandOff : public CPublishHandOff
{
public:
    explicit CCopyHandOff(const wxString& target) : m_strTarget(target) {}
    bool ChoosePublishTarget(CBriselDoc&, CPublishChoice&) override { return true; }
    bool PublishFolder(CBriselDoc&, const CPublishChoice&, const wxString& folder, const wxString&) override
    {
        return CopyTree(folder, m_strTarget);
    }

private:
    static bool CopyTree(const wxString& from, const wxString& to)
    {
        wxFileName::Mkdir(to, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxArrayString files;
        wxDir::GetAllFiles(from, &files, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        for (const wxString& file : files)
        {
            const wxString target = to + file.Mid(from.length());
            wxFileName::Mkdir(wxFileName(target).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            if (!wxCopyFile(file, target, true))
                return false;
        }
        return true;
    }
    wxString m_strTarget;
};

// One page of a browser run's report, as drive-kinds.js gives it.
struct SPageSeen
{
    wxString page;
    int width = 0;
    double pageWidth = 0;
    std::vector<wxString> errors; // console errors, script errors, failed requests
    std::vector<wxString> wide;   // named elements reaching past the window
    std::map<wxString, sitecheck::CElementBox> boxes;
    std::map<wxString, wxString> looks;
    std::map<wxString, int> duplicates;
    struct STarget
    {
        wxString owner, attribute, address, status, content;
    };
    std::vector<STarget> targets;
    std::map<wxString, wxString> acts; // id -> changed, unchanged or none
    // The box of an object named name: its wrapper's ("bz_" and its name)
    // when it has one, else its own element's; null for none.
    const sitecheck::CElementBox* BoxOf(const wxString& name) const
    {
        auto box = boxes.find("bz_" + name);
        if (box == boxes.end())
            box = boxes.find(name);
        return box == boxes.end() ? nullptr : &box->second;
    }
    const wxString* LookOf(const wxString& name) const
    {
        auto look = looks.find("bz_" + name);
        if (look == looks.end())
            look = looks.find(name);
        return look == looks.end() ? nullptr : &look->second;
    }
    wxString document;                 // the content type of the page's answer
    wxString title, language;          // of the page shown
};

inline std::vector<SPageSeen> ParseSeen(const wxArrayString& lines)
{
    std::vector<SPageSeen> pages;
    for (const wxString& line : lines)
    {
        const wxArrayString f = wxSplit(line, '\t', 0);
        if (f.empty())
            continue;
        if (f[0] == "PAGE" && f.size() >= 3)
        {
            pages.emplace_back();
            pages.back().page = f[1];
            pages.back().width = wxAtoi(f[2]);
            continue;
        }
        if (pages.empty())
            continue;
        SPageSeen& page = pages.back();
        if (f[0] == "PAGEWIDTH" && f.size() >= 2)
            f[1].ToCDouble(&page.pageWidth);
        else if (f[0] == "WIDE" && f.size() >= 3)
            page.wide.push_back(f[1] + " reaches " + f[2]);
        else if ((f[0] == "CONSOLE" || f[0] == "PAGEERROR" || f[0] == "REQUESTFAILED") && f.size() >= 2)
            page.errors.push_back(line);
        else if (f[0] == "BOX" && f.size() >= 6)
        {
            sitecheck::CElementBox box;
            f[2].ToCDouble(&box.m_dLeft);
            f[3].ToCDouble(&box.m_dTop);
            f[4].ToCDouble(&box.m_dWidth);
            f[5].ToCDouble(&box.m_dHeight);
            page.boxes[f[1]] = box;
        }
        else if (f[0] == "LOOK" && f.size() >= 3)
            page.looks[f[1]] = f[2];
        else if (f[0] == "DUPLICATE" && f.size() >= 3)
            page.duplicates[f[1]] = wxAtoi(f[2]);
        else if (f[0] == "TARGET" && f.size() >= 5)
            page.targets.push_back({f[1], f[2], f[3], f[4], f.size() > 5 ? f[5] : wxString()});
        else if (f[0] == "DOCUMENT" && f.size() >= 2)
        {
            page.document = f[1];
            page.title = f.size() > 2 ? f[2] : wxString();
            page.language = f.size() > 3 ? f[3] : wxString();
        }
        else if (f[0] == "ACT" && f.size() >= 4)
            page.acts[f[1]] = f[3];
    }
    return pages;
}
} // namespace kindmatrix

class KindMatrixSite : public KindInTheWindow
{
protected:
    // One object of a kind on a page of the site.
    struct SPlaced
    {
        const CKindDescriptor* kind = nullptr;
        int objectId = -1;
        wxString name;   // its element id
        int pageId = -1; // the page it is on
        bool placesItself = false; // it took a place of its own (a page's top or bottom)
        wxRect desktop;  // its designed rectangle without breakpoint
        wxRect narrow;   // its designed rectangle at the 480 pixel breakpoint
    };

    static constexpr int kNarrow = 480;
    static constexpr int kPageWidth = 994;

    void SetUp() override
    {
        KindInTheWindow::SetUp();
        if (HasFatalFailure())
            return;
        // The shipped themes, as the program installs them at start-up.
        m_savedDataFolder = CBriselApp::GetUserDataFolder();
        m_bSavedCopyThemes = GetAppSettings().m_bCopyThemes;
        CBriselApp::SetUserDataFolder(m_data.Path());
        GetAppSettings().m_bCopyThemes = true;
        CBriselApp::CopyThemes();
        GetAppSettings().m_strBackupFolder = m_data.File("backups");
        // The pictures the site uses, in a folder of their own.
        for (int i = 0; i < 3; ++i)
        {
            const wxString path = m_pictures.File(wxString::Format("picture%d.png", i + 1));
            wxImage picture(64 + 16 * i, 48);
            picture.SetRGB(wxRect(0, 0, 64 + 16 * i, 48), 200, 60 + 60 * i, 60);
            ASSERT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
            m_arrPictures.push_back(path);
        }
        // The image chooser is answered with the first picture, the script
        // picker with its first script; every other dialog is cancelled.
        m_answer = [this](wxDialog& dialog) {
            if (dynamic_cast<CInsertJavaScriptDlg*>(&dialog))
                return static_cast<int>(wxID_OK);
            // The form wizard is taken to its end as a blank form: the kind's
            // object alone (the fields a template brings are kinds of their
            // own, each in the matrix by itself).
            if (auto* wizard = wxDynamicCast(&dialog, CFormWizard))
            {
                wizard->Show();
                FlushIdle();
                if (auto* blank = wxDynamicCast(wizard->m_page1->FindWindow(CFormWizardPage1::ID_BLANK), wxRadioButton))
                {
                    blank->SetValue(true);
                    wxCommandEvent chosen(wxEVT_RADIOBUTTON, blank->GetId());
                    chosen.SetEventObject(blank);
                    chosen.SetInt(1);
                    blank->GetEventHandler()->ProcessEvent(chosen);
                }
                for (int i = 0; i < 8 && wizard->IsShown() && wizard->GetReturnCode() == 0; ++i)
                {
                    wxWindow* next = wizard->FindWindow(wxID_FORWARD);
                    if (!next)
                        break;
                    wxCommandEvent click(wxEVT_BUTTON, next->GetId());
                    click.SetEventObject(next);
                    next->GetEventHandler()->ProcessEvent(click);
                    FlushIdle();
                }
                const int code = wizard->GetReturnCode();
                wizard->Hide();
                return code;
            }
            // A chooser of several pictures (a slide show's, a gallery's)
            // is answered with the first picture.
            if (auto* several = dynamic_cast<CFileChooserDlg*>(&dialog); several && several->HasFlag(wxFD_MULTIPLE))
            {
                several->SetPaths(wxArrayString(1, &m_arrPictures.front()));
                return static_cast<int>(wxID_OK);
            }
            if (auto* chooser = dynamic_cast<wxFileDialog*>(&dialog))
            {
                chooser->SetPath(m_arrPictures.front());
                for (int i = 0; i < 200 && chooser->GetPath() != m_arrPictures.front(); ++i)
                {
                    wxTheApp->ProcessPendingEvents();
                    wxYield();
                    wxMilliSleep(10);
                }
                return static_cast<int>(wxID_OK);
            }
            return static_cast<int>(wxID_CANCEL);
        };
    }

    void TearDown() override
    {
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        CloseProjects(m_manager);
        FlushIdle();
        CBriselApp::SetUserDataFolder(m_savedDataFolder);
        GetAppSettings().m_bCopyThemes = m_bSavedCopyThemes;
        KindInTheWindow::TearDown();
    }

    // The page settings of every page of the site: HTML5 in English, PHP
    // (the login tools run only there), fixed size, at the window's left.
    static void SetUpPage(CBriselPage& page, const wxString& title, int height)
    {
        page.m_nDocType = 3;
        page.m_strLanguage = "en";
        page.m_strCharset = "UTF-8";
        page.m_strTitle = title;
        page.m_strExtension = "php";
        page.m_bAutoPageSize = false;
        page.m_sizePage = wxSize(kPageWidth, height);
        page.m_bCenterInBrowser = false;
    }

    // Mouse events through the canvas's own table, at page points.
    void Pointer(wxEventType type, wxPoint page, bool down)
    {
        m_view->DocToClient(page);
        wxMouseEvent e(type);
        e.SetEventObject(m_frame->GetCanvas());
        e.SetPosition(page);
        e.m_leftDown = down;
        m_frame->GetCanvas()->ProcessWindowEvent(e);
    }

    std::set<int> ObjectIds(CBriselPageItem* item)
    {
        std::set<int> ids;
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            ids.insert(object->m_nObjectID);
        return ids;
    }

    // The kind inserted by its own tool at origin, as large as it drops.
    std::vector<CBriselObject*> Insert(const CKindDescriptor& kind, wxPoint origin)
    {
        CBriselPageItem* item = m_frame->GetPageItem();
        const std::set<int> before = ObjectIds(item);
        CBaseTool::g_toolType = kind.toolId;
        if (kind.insertion == EKindInsertion::Points)
        {
            const wxPoint points[] = {origin + wxPoint(0, 50), origin + wxPoint(50, 0), origin + wxPoint(100, 60)};
            for (const wxPoint& p : points)
            {
                Pointer(wxEVT_MOTION, p, false);
                Pointer(wxEVT_LEFT_DOWN, p, true);
                Pointer(wxEVT_LEFT_UP, p, false);
            }
            Pointer(wxEVT_LEFT_DCLICK, points[2], true);
            Pointer(wxEVT_LEFT_UP, points[2], false);
            FlushIdle();
        }
        else
        {
            const wxSize size(std::clamp(kind.width, 40, 400), std::clamp(kind.height, 20, 300));
            Drag(origin, origin + wxPoint(size.x, size.y));
        }
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        m_view->Select(nullptr, false);
        std::vector<CBriselObject*> added;
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            if (!before.count(object->m_nObjectID))
                added.push_back(object);
        return added;
    }

    CBriselObject* Find(CBriselPageItem* item, int objectId)
    {
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            if (object->m_nObjectID == objectId)
                return object;
        return nullptr;
    }

    // Every offered kind that takes the path on the current page, placed in
    // rows; kinds that rule their whole page are left for pages of their own.
    std::vector<SPlaced> PlaceEveryKind(unsigned path)
    {
        std::vector<SPlaced> placed;
        CBriselPageItem* item = m_frame->GetPageItem();
        int x = 10, y = 10, rowBottom = 10;
        for (const CKindDescriptor* kind : kindmatrix::OfferedKinds())
        {
            if (!kindmatrix::Takes(*kind, path))
                continue;
            SCOPED_TRACE(kindmatrix::KindName(*kind));
            const int width = std::clamp(kind->width, 40, 400);
            if (x + width > kPageWidth - 10)
            {
                x = 10;
                y = rowBottom + 20;
            }
            // The kind's object first, then what its insertion adds beside it
            // (the site search box's button).
            const std::vector<CBriselObject*> added = Insert(*kind, wxPoint(x, y));
            EXPECT_EQ(added.size(), 1u + kind->companions)
                << kindmatrix::KindName(*kind) << ": its tool inserted other objects than its own";
            if (added.size() != 1u + kind->companions)
                continue;
            CBriselObject* object = added.front();
            // Its own lists filled in, as its dialogs fill them.
            if (kind->example)
            {
                kind->example(object, m_arrPictures);
                object->Invalidate();
            }
            // A kind that places itself (at the page's top or bottom) keeps
            // its place and leaves the row as it was.
            wxRect rect = object->m_rect;
            if (std::abs(rect.y - y) > 5)
            {
                SPlaced one;
                one.kind = kind;
                one.objectId = object->m_nObjectID;
                one.name = object->m_strID;
                one.pageId = item->m_nPageID;
                one.placesItself = true;
                placed.push_back(one);
                continue;
            }
            // What the tool made may be larger than the drag: the next row
            // starts below it.
            if (rect.GetRight() > kPageWidth - 10 && rect.x > 10)
            {
                rect.x = 10;
                rect.y = rowBottom + 20;
                object->MoveTo(rect, m_view);
                rect = object->m_rect;
            }
            x = rect.GetRight() + 20;
            rowBottom = std::max(rowBottom, rect.GetBottom());
            if (rect.y > y)
                y = rect.y;
            SPlaced one;
            one.kind = kind;
            one.objectId = object->m_nObjectID;
            one.name = object->m_strID;
            one.pageId = item->m_nPageID;
            placed.push_back(one);
        }
        EXPECT_LT(rowBottom, kPageHeight) << "the kinds fill more than the page";
        for (SPlaced& one : placed)
            if (CBriselObject* object = Find(item, one.objectId))
            {
                one.desktop = object->m_rect;
                one.narrow = object->m_rect;
            }
        FlushIdle();
        return placed;
    }

    // A 480 pixel breakpoint on the current page that stacks the placed
    // objects in one column, each a tenth narrower than on the desktop and
    // at most 460 pixels wide (as far as the kind lets itself be narrowed).
    void AddNarrowLayout(std::vector<SPlaced>& placed)
    {
        CBriselPageItem* item = m_frame->GetPageItem();
        CBriselPage& page = item->m_Page;
        page.m_bBreakpointsEnabled = true;
        page.StoreDefaultBreakpoint();
        CBreakPoint breakpoint;
        breakpoint.m_nMaxWidth = kNarrow;
        for (size_t i = 0; i < page.m_DefaultLayout.m_arrStates.GetCount(); ++i)
        {
            const CBreakPointState& state = page.m_DefaultLayout.m_arrStates[i];
            breakpoint.AddObject(state.m_nID, state.m_bVisible, state.m_rect);
        }
        breakpoint.m_nPageWidth = kNarrow;
        // Room for the column while it is laid out (an object is never
        // moved off its page); the page ends below it afterwards.
        breakpoint.m_nPageHeight = 40 * kPageHeight;
        page.m_arrBreakPoints.Add(breakpoint);
        page.SelectBreakpoint(0);
        int y = 10;
        for (SPlaced& one : placed)
        {
            CBriselObject* object = Find(item, one.objectId);
            if (!object || one.placesItself)
                continue;
            // An object that does not take part in breakpoint layouts with
            // its size (the canvas frames it in red) keeps its size.
            const int width = object->IsResponsive() ? object->m_rect.width * 9 / 10 : object->m_rect.width;
            wxRect rect(10, y, std::min(width, kNarrow - 20), object->m_rect.height);
            object->MoveTo(rect, m_view);
            EXPECT_EQ(object->m_rect.GetTopLeft(), rect.GetTopLeft())
                << kindmatrix::KindName(*one.kind) << " could not be moved at the breakpoint";
            one.narrow = object->m_rect;
            y = object->m_rect.GetBottom() + 20;
        }
        // What an insertion added beside its kind (the site search box's
        // button) joins the column too, wherever the desktop rows left it.
        std::set<int> stacked;
        for (const SPlaced& one : placed)
            stacked.insert(one.objectId);
        for (CBriselObject* object : std::vector<CBriselObject*>(page.m_arrObjects))
        {
            if (!object || object->m_nContainerID != -1 || stacked.count(object->m_nObjectID))
                continue;
            const wxRect rect(10, y, std::min(object->m_rect.width, kNarrow - 20), object->m_rect.height);
            object->MoveTo(rect, m_view);
            y = object->m_rect.GetBottom() + 20;
        }
        page.m_sizePage = wxSize(kNarrow, std::max(y + 20, 200));
        page.SelectBreakpoint(-1);
        m_view->OnUpdate(nullptr);
        FlushIdle();
    }

    // A new page of the project below parent (the top for null), shown.
    CBriselPageItem* NewPage(wxString name, CBriselPageItem* parent, int height)
    {
        const int id = m_project->AddPage(name, parent ? parent->m_nPageID : -1);
        CBriselPageItem* item = m_project->FindPageID(id);
        if (!item)
            return nullptr;
        item->m_Page.m_pDoc = m_project;
        item->m_Page.m_pPageItem = item;
        SetUpPage(item->m_Page, name, height);
        m_frame->OpenPage(item);
        FlushIdle();
        return item;
    }

    CBriselPageItem* NewFolder(wxString name, CBriselPageItem* parent)
    {
        const int id = m_project->AddFolder(name, parent ? parent->m_nPageID : -1);
        return m_project->FindPageID(id);
    }

    // Saves the project at path as File > Save As does once its chooser is
    // answered (and as File > Save does when path is the project's own).
    bool SaveAs(const wxString& path)
    {
        if (!m_project->OnSaveDocument(path))
            return false;
        m_project->SetTitle(wxFileNameFromPath(path));
        m_project->SetFilename(path, true);
        return true;
    }

    // The page height of every page: room for every kind, so that nothing
    // pinned to the page's bottom moves when the page is filled.
    static constexpr int kPageHeight = 3000;

    // The project's first page set up, saved in its own folder, with every
    // kind that takes the path on it; the kinds that rule their whole page
    // each on a page of its own.
    void MakeSite(unsigned path, bool narrow)
    {
        m_item = m_frame->GetPageItem();
        SetUpPage(m_item->m_Page, "Kinds", kPageHeight);
        ASSERT_TRUE(SaveAs(m_site.File("site.brs")));
        m_placed = PlaceEveryKind(path | EKindPath::OwnPage);
        if (narrow)
            AddNarrowLayout(m_placed);
        for (const CKindDescriptor* kind : kindmatrix::OfferedKinds())
        {
            if (kindmatrix::Takes(*kind, EKindPath::OwnPage) || !kindmatrix::Takes(*kind, path))
                continue;
            CBriselPageItem* own = NewPage(wxString::Format("own%d", kind->toolId), nullptr, 400);
            ASSERT_NE(own, nullptr);
            const std::vector<CBriselObject*> added = Insert(*kind, wxPoint(10, 10));
            EXPECT_EQ(added.size(), 1u + kind->companions)
                << kindmatrix::KindName(*kind) << ": its tool inserted other objects than its own";
            if (added.size() == 1u + kind->companions)
            {
                SPlaced one;
                one.kind = kind;
                one.objectId = added.front()->m_nObjectID;
                one.name = added.front()->m_strID;
                one.pageId = own->m_nPageID;
                one.desktop = one.narrow = added.front()->m_rect;
                m_ownPlaced.push_back(one);
            }
        }
        m_frame->OpenPage(m_item);
        FlushIdle();
    }

    // Everything from holds copied and pasted on item (in its places, on an
    // empty page).
    void CopyAllInto(CBriselPageItem* from, CBriselPageItem* item)
    {
        m_frame->OpenPage(from);
        FlushIdle();
        ASSERT_TRUE(Command(wxID_SELECTALL));
        FlushIdle();
        ASSERT_TRUE(Command(wxID_COPY));
        m_frame->OpenPage(item);
        FlushIdle();
        ASSERT_TRUE(Command(wxID_PASTE));
        FlushIdle();
        m_view->Select(nullptr, false);
    }

    // The project as published, copied into folder; the missing files in missing.
    void Publish(CBriselDoc& doc, const wxString& folder, wxArrayString* missing = nullptr)
    {
        kindmatrix::CCopyHandOff handOff(folder);
        CPublishChoice choice;
        choice.m_nScope = 0;
        wxString error;
        ASSERT_TRUE(doc.PublishSite(choice, handOff, error)) << error;
        if (missing)
            *missing = doc.m_arrMissingFiles;
    }

    // Runs drive-kinds.js against the server; its pages.
    std::vector<kindmatrix::SPageSeen> Drive(const phpserver::CPhpServer& server, const std::vector<wxString>& args)
    {
        std::vector<wxString> all{server.Url()};
        all.insert(all.end(), args.begin(), args.end());
        wxArrayString lines;
        wxString error;
        EXPECT_TRUE(sitecheck::RunTool("drive-kinds.js", all, lines, error)) << error.utf8_string();
        return kindmatrix::ParseSeen(lines);
    }

    // "page|id|id..." for the placed objects.
    static wxString Request(const wxString& page, const std::vector<SPlaced>& placed)
    {
        wxString request = page;
        for (const SPlaced& one : placed)
            request << "|" << one.name << "|bz_" << one.name;
        return request;
    }

    testutil::CTempDir m_data;
    testutil::CTempDir m_pictures;
    testutil::CTempDir m_site;
    std::vector<wxString> m_arrPictures;
    wxString m_savedDataFolder;
    bool m_bSavedCopyThemes = false;
    std::vector<SPlaced> m_placed;               // on the first page
    std::vector<SPlaced> m_ownPlaced;            // each on a page of its own
};
