// Projects holding forms and every field kind, stored under
// tests/fixtures/fuzz/project where they also seed the fuzzer that opens
// project files: each opens with its forms holding their children, and saves
// to the very bytes it was read from. Written again with
// BRISEL_WRITE_FIXTURES=1.
#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/HiddenFieldCodec.h"
#include "tests/fields/FieldKinds.h"

#include <wx/ffile.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
std::vector<unsigned char> FileBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::vector<unsigned char> bytes(file.IsOpened() ? static_cast<size_t>(file.Length()) : 0);
    if (!bytes.empty())
        file.Read(bytes.data(), bytes.size());
    return bytes;
}

CBriselPageItem* AddPage(CBriselDoc& doc, const wxString& name, int id)
{
    auto* item = new CBriselPageItem;
    item->m_strName = name;
    item->m_nPageID = id;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = name;
    doc.m_arrPageItems.push_back(item);
    return item;
}

template <class T>
T* Put(CBriselPageItem* item, T* object, int id, const wxString& name, CWebForm* container = nullptr)
{
    object->m_pDoc = item->m_Page.m_pDoc;
    object->m_pPageItem = item;
    object->m_nObjectID = id;
    object->m_strID = name;
    object->m_nContainerID = container ? container->m_nObjectID : -1;
    // Pictures are stored relative to the project: the seeds use none.
    object->m_strBackgroundImage.clear();
    item->m_Page.m_arrObjects.push_back(object);
    if (container)
        container->m_arrChildIDs.push_back(id);
    return object;
}

// A contact form with the processor on and one field of every kind.
void FillFormsAndFields(CBriselDoc& doc)
{
    CBriselPageItem* item = AddPage(doc, "index", 0);
    CWebForm* form = Put(item, new CWebForm(wxRect(20, 20, 500, 600)), 1, "Form1");
    form->m_strFormName = "contact";
    form->m_bFormProcessor = true;
    form->m_strAction = CWebForm::ProcessorAction;
    form->m_strEncodingType = "multipart/form-data";
    form->m_strMailTo = "me@example.org";
    form->m_strMessage = "Line\none \"quoted\" </script>";
    form->m_bUploadToFolder = true;
    form->m_strUploadFolder = "uploads";
    form->m_bWebStorage = true;
    form->m_nMailEngine = 4;
    form->m_strSMTPHost = "smtp.example.org";
    form->m_arrHiddenFields.Add(CHiddenFieldCodec::Join("source", "spring|ad"));
    form->m_arrHiddenFields.Add(CHiddenFieldCodec::Join("path", "C:\\new\\"));
    int id = 2;
    int top = 40;
    for (const fieldtest::SKindMaker& kind : fieldtest::AllKinds())
    {
        CBriselObject* field = kind.full();
        field->m_rect.SetPosition(wxPoint(40, top));
        top += field->m_rect.height + 10;
        Put(item, field, id, wxString::Format("Field%d", id), form);
        ++id;
    }
}

// Forms inside forms, a locked and a hidden child, a second page with a
// form of its own, and a form whose fields lie outside its box.
void FillNestedForms(CBriselDoc& doc)
{
    CBriselPageItem* index = AddPage(doc, "index", 0);
    CWebForm* outer = Put(index, new CWebForm(wxRect(10, 10, 400, 400)), 1, "Outer");
    CWebForm* inner = Put(index, new CWebForm(wxRect(30, 30, 200, 200)), 2, "Inner", outer);
    inner->m_nBorderWidth = 2;
    inner->m_nBorderRadius = 6;
    CBriselObject* locked = Put(index, new CWebEditbox(wxRect(40, 40, 120, 24)), 3, "Locked", inner);
    locked->m_bLocked = true;
    CBriselObject* hidden = Put(index, new CWebButton(wxRect(40, 80, 20, 20), CWebButton::Checkbox), 4, "Hidden", inner);
    hidden->m_bVisible = false;
    Put(index, new CWebButton(wxRect(300, 300, 90, 26), CWebButton::PushButton), 5, "Send", outer);
    Put(index, new CWebEditbox(wxRect(500, 20, 120, 24)), 6, "Loose");

    CBriselPageItem* about = AddPage(doc, "about", 1);
    CWebForm* form = Put(about, new CWebForm(wxRect(0, 0, 1, 1)), 1, "Tiny");
    form->m_strFormName = "a_b_c";
    Put(about, new CWebCombobox(wxRect(600, 600, 100, 24)), 2, "Away", form);
}

struct SSeed
{
    const char* file;
    std::function<void(CBriselDoc&)> fill;
    std::vector<std::pair<int, size_t>> formsAndChildren; // per page: the forms' child counts added up
};
} // namespace

TEST(FormProjectSeeds, ProjectsWithFormsOpenAndSaveTheSameBytes)
{
    const SSeed seeds[] = {
        {"forms-and-fields.brs", FillFormsAndFields, {{0, 7}}},
        {"nested-forms.brs", FillNestedForms, {{0, 4}, {1, 1}}},
    };
    testutil::CTempDir dir;
    for (const SSeed& seed : seeds)
    {
        SCOPED_TRACE(seed.file);
        const wxString path = testutil::FixturePath(wxString("fuzz/project/") + seed.file);
        wxString error;
        if (std::getenv("BRISEL_WRITE_FIXTURES"))
        {
            // Written as it reads back, so that the seed repeats itself.
            CBriselDoc made;
            seed.fill(made);
            ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
            CBriselDoc opened;
            ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
            ASSERT_TRUE(opened.SaveProject(path, error)) << error;
        }
        CBriselDoc doc;
        ASSERT_TRUE(doc.OpenProject(path, error)) << error;
        for (const auto& [page, children] : seed.formsAndChildren)
        {
            ASSERT_LT(static_cast<size_t>(page), doc.m_arrPageItems.size());
            CBriselPageItem* item = doc.m_arrPageItems[page];
            size_t count = 0;
            for (CBriselObject* object : item->m_Page.m_arrObjects)
                if (CWebForm* form = wxDynamicCast(object, CWebForm))
                    for (int id : form->m_arrChildIDs)
                    {
                        CBriselObject* child = doc.GetObjectFromID(item, id);
                        ASSERT_NE(child, nullptr) << id;
                        EXPECT_EQ(child->m_nContainerID, form->m_nObjectID);
                        ++count;
                    }
            EXPECT_EQ(count, children) << "page " << page;
        }
        ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
        EXPECT_TRUE(FileBytes(dir.File("again.brs")) == FileBytes(path));
    }
}
