// A page with a processor form, published through the generator, and a way
// to run the programs that check it (php, the site tool).
#pragma once

#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebFileUpload.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebRecaptcha.h"
#include "objects/form/WebTextArea.h"
#include "tests/html/GeneratorTestHelpers.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <cstdio>
#include <string>

namespace processortest
{
// Runs a shell command; its output (standard and error) and exit status.
inline int RunCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    return pclose(pipe);
}

inline std::string Quoted(const wxString& text)
{
    std::string quoted = "'";
    for (char c : std::string(text.utf8_str()))
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline wxString ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// One page of a site holding one form with the processor on and the
// fields name, email, message, colour[] (two check boxes) and attachment.
struct SProcessorPage
{
    CBriselDoc& doc;
    CBriselPageItem* item = nullptr;
    CWebForm* form = nullptr;
    int nextTop = 20;

    SProcessorPage(CBriselDoc& document, const wxString& name, int id) : doc(document)
    {
        item = gentest::AddNode(doc, nullptr, name, id);
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strExtension = "php";
        form = Add(new CWebForm(wxRect(20, 20, 500, 400)), "Form1");
        form->m_bFormProcessor = true;
        form->m_strAction = CWebForm::ProcessorAction;
        form->m_strEncodingType = "multipart/form-data";
    }

    template <class T>
    T* Add(T* object, const wxString& name)
    {
        doc.Add(item, object);
        object->m_strID = name;
        return object;
    }

    template <class T>
    T* AddChild(T* object, const wxString& name)
    {
        Add(object, name);
        object->m_nContainerID = form->m_nObjectID;
        form->AddObject(object->m_nObjectID);
        return object;
    }

    wxRect NextRect(int height = 24)
    {
        const wxRect rect(40, nextTop, 200, height);
        nextTop += height + 8;
        return rect;
    }

    void AddFields()
    {
        AddChild(new CWebEditbox(NextRect()), "name")->m_name = "name";
        AddChild(new CWebEditbox(NextRect()), "email")->m_name = "email";
        AddChild(new CWebTextArea(NextRect(60)), "message")->m_fieldName = "message";
        for (const char* colour : {"red", "blue"})
        {
            CWebButton* box = AddChild(new CWebButton(NextRect(20), CWebButton::Checkbox), wxString("colour_") + colour);
            box->m_fieldName = "colour[]";
            box->m_value = colour;
        }
        CWebFileUpload* upload = AddChild(new CWebFileUpload(NextRect()), "attachment");
        upload->m_fieldName = "attachment";
        upload->m_extensions.Add(".PDF");
        upload->m_extensions.Add("jpg");
        AddChild(new CWebButton(NextRect(30), CWebButton::PushButton), "submit");
    }

    CWebRecaptcha* AddCaptcha()
    {
        CWebRecaptcha* captcha = AddChild(new CWebRecaptcha(NextRect(CWebRecaptcha::PictureHeight)), "Recaptcha1");
        captcha->m_privateKey = "the-private-key";
        captcha->m_publicKey = "the-public-key";
        return captcha;
    }
};
} // namespace processortest
