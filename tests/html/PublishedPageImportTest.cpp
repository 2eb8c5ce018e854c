// A page this program publishes as HTML 4.01, imported again: each text,
// picture and form field comes back in positioned mode at its box, the
// fields inside their form.
#include <gtest/gtest.h>

#include "ImportTestHelpers.h"

#include "objects/form/WebButton.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebForm.h"
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"
#include "GeneratorTestHelpers.h"

#include <wx/image.h>

using namespace importtest;

TEST(PublishedPageImport, ObjectsComeBackAtTheirBoxes)
{
    testutil::CTempDir dir;
    const wxString picture = dir.File("photo.png");
    {
        // The file is 40 x 30 pixels, the same as the image object's box below, so no scaling
        // comes into the comparison. It has to be on disk before the page is generated.
        wxImage image(40, 30);
        image.SaveFile(picture, wxBITMAP_TYPE_PNG);
    }
    CBriselDoc doc;
    CBriselPageItem* item = gentest::AddNode(doc, nullptr, "index", 1);
    item->m_Page.m_nDocType = 1;
    auto* text = new CWebText(wxRect(20, 30, 200, 40));
    doc.Add(item, text);
    text->SetInitialText("Welcome aboard", &doc, item);
    auto* image = new CWebImage(wxRect(300, 30, 40, 30));
    image->m_strFileName = picture;
    doc.Add(item, image);
    auto* form = new CWebForm(wxRect(50, 120, 400, 200));
    doc.Add(item, form);
    auto* edit = new CWebEditbox(wxRect(70, 140, 150, 22));
    doc.Add(item, edit);
    auto* send = new CWebButton(wxRect(70, 200, 90, 25), CWebButton::PushButton);
    doc.Add(item, send);
    // The casts give the braced list one element type; the two pointer types differ and could not
    // be deduced. Membership is stored on both sides, as the field's container ID and in the
    // form's child list, and both are set after doc.Add().
    for (CBriselObject* field : {static_cast<CBriselObject*>(edit), static_cast<CBriselObject*>(send)})
    {
        field->m_nContainerID = form->m_nObjectID;
        form->AddObject(field->m_nObjectID);
    }
    const wxString folder = dir.File("site");
    // The page is generated straight into a folder of the test's own, which is still there when
    // the importer reads it.
    doc.GeneratePage(nullptr, item, true, 0, folder, false);
    const wxString page = wxFileName(folder, "index.html").GetFullPath();
    ASSERT_TRUE(wxFileName::FileExists(page));

    CImportSite site;
    ASSERT_EQ(site.Import(page, true), CHtmlImporter::Ok);
    EXPECT_TRUE(site.m_importer.GetPage().m_bPositioned);
    std::vector<CBriselObject*>& objects = site.Objects();
    // The same order as they were added, which the import is expected to keep: objects are
    // compared by index, and the form is taken from position 2 further down.
    const std::vector<CBriselObject*> originals = {text, image, form, edit, send};
    // Stops the test on a different count, because the loop and the fixed indexes below would read
    // past the end.
    ASSERT_EQ(objects.size(), originals.size());
    for (size_t i = 0; i < objects.size(); ++i)
    {
        EXPECT_EQ(objects[i]->GetClassInfo()->GetClassName(), originals[i]->GetClassInfo()->GetClassName()) << i;
        // Positions must match exactly; only the sizes have a tolerance.
        EXPECT_EQ(objects[i]->m_rect.GetTopLeft(), originals[i]->m_rect.GetTopLeft()) << i;
        // A field's style gives its size inside its border.
        EXPECT_NEAR(objects[i]->m_rect.width, originals[i]->m_rect.width, 4) << i;
        EXPECT_NEAR(objects[i]->m_rect.height, originals[i]->m_rect.height, 4) << i;
    }
    auto* importedForm = dynamic_cast<CWebForm*>(objects[2]);
    ASSERT_NE(importedForm, nullptr);
    // Compared with the IDs of the imported objects, not the original ones, since the import
    // builds new objects. The edit field comes before the button, as in the original form.
    EXPECT_EQ(importedForm->m_arrChildIDs, (std::vector<int>{objects[3]->m_nObjectID, objects[4]->m_nObjectID}));
    EXPECT_EQ(site.m_importer.GetPage().m_arrObjects[0].m_strText, "Welcome aboard");
}
