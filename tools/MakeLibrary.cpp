// Makes what the program ships in its resources folder besides the files
// written by hand: the gradient library and the site templates with their
// pictures, all through the program's own model and writers.
//   brisel-make-library OUTPUT_FOLDER
// writes OUTPUT_FOLDER/gradients.dat, OUTPUT_FOLDER/templates/<category>/
// <name>.brst with <name>.jpg, OUTPUT_FOLDER/themes.dat (the standard jQuery
// UI themes of JQUERY_UI_THEMES_FOLDER, read by the theme import), and the program's own pictures that published
// pages use (OUTPUT_FOLDER/icons/layer_close.png, the modal layer's close
// button), drawn from the icons built into the program. The build runs it whenever the program's
// library changes, so a change of the project format reaches the templates.
// It draws (thumbnails, text) and needs a display; the build gives it one.
#include "app/BriselApp.h"
#include "app/Theme.h"
#include "controls/EmbeddedImages.h"
#include "core/AllocatorSettings.h"
#include "core/FileHelpers.h"
#include "dialogs/GradientLibraryFile.h"
#include "model/GradientColor.h"
#include "tools/LibraryGradients.h"
#include "tools/ShippedThemes.h"
#include "tools/SiteTemplates.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace
{
// A private folder, emptied and removed when it goes.
class CWorkFolder
{
public:
    CWorkFolder()
    {
        wxCharBuffer pattern = wxFileName(wxFileName::GetTempDir(), "brisel-library-XXXXXX").GetFullPath().fn_str();
        if (const char* made = ::mkdtemp(pattern.data()))
            m_path = wxString(made, *wxConvFileName);
    }
    ~CWorkFolder()
    {
        if (!m_path.empty())
            wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
    }
    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
};

bool ReadBytes(const wxString& path, std::vector<char>& bytes)
{
    // A file not yet made (the first build) is no error worth telling.
    if (!wxFileName::FileExists(path))
        return false;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    bytes.resize(static_cast<size_t>(file.Length()));
    return file.Read(bytes.data(), bytes.size()) == bytes.size();
}

// Copies from to to unless to holds the same bytes already, so that what
// did not change keeps its date.
bool CopyIfChanged(const wxString& from, const wxString& to)
{
    std::vector<char> source, target;
    if (!ReadBytes(from, source))
        return false;
    if (ReadBytes(to, target) && source == target)
        return true;
    const wxString folder = wxFileName(to).GetPath();
    if (!MakeSureDirectoryPathExists(folder))
        return false;
    return wxCopyFile(from, to, true);
}

int Run(const wxString& output, const wxString& uiThemes)
{
    CWorkFolder work;
    if (work.Path().empty())
    {
        std::cerr << "brisel-make-library: cannot make a work folder\n";
        return 1;
    }
    // The templates are written into a library of their own, as the
    // program's template writer names their places.
    CBriselApp::SetUserDataFolder(work.Path() + "/user");
    if (!MakeSureDirectoryPathExists(work.Path() + "/user/templates"))
        return 1;

    wxString error;
    CArrayGradientColor gradients;
    librarymaker::MakeGradients(gradients);
    const wxString made = work.Path() + "/" + gradientlibrary::FileName();
    if (!gradientlibrary::Write(gradients, made, error) ||
        !CopyIfChanged(made, wxFileName(output, gradientlibrary::FileName()).GetFullPath()))
    {
        std::cerr << "brisel-make-library: the gradient library cannot be written: " << error.utf8_string() << "\n";
        return 1;
    }

    // The pictures a published page takes from the program itself.
    struct SSitePicture
    {
        const char* icon;
        const char* file;
    };
    for (const SSitePicture& picture : {SSitePicture{"layer_close_png", "icons/layer_close.png"}})
    {
        const wxImage image = GetEmbeddedImage(picture.icon);
        const wxString drawn = work.Path() + "/" + wxFileName(picture.file).GetFullName();
        const wxString to = output + "/" + picture.file;
        if (!image.IsOk() || !image.SaveFile(drawn, wxBITMAP_TYPE_PNG) || !CopyIfChanged(drawn, to))
        {
            std::cerr << "brisel-make-library: cannot write " << to.utf8_string() << "\n";
            return 1;
        }
    }

    std::vector<librarymaker::STemplateMade> templates;
    if (!librarymaker::MakeTemplates(work.Path(), templates, error))
    {
        std::cerr << "brisel-make-library: " << error.utf8_string() << "\n";
        return 1;
    }
    for (const librarymaker::STemplateMade& site : templates)
    {
        const wxString folder = wxFileName(wxFileName(output, "templates").GetFullPath(), site.category).GetFullPath();
        for (const wxString& path : {site.templatePath, site.picturePath})
        {
            const wxString to = wxFileName(folder, wxFileName(path).GetFullName()).GetFullPath();
            if (!CopyIfChanged(path, to))
            {
                std::cerr << "brisel-make-library: cannot write " << to.utf8_string() << "\n";
                return 1;
            }
        }
    }
    // The theme list: the standard jQuery UI themes as the theme import reads them.
    size_t themeCount = 0;
    if (!uiThemes.empty())
    {
        CArrayTheme list;
        const wxString made = work.Path() + "/" + themes::ListFileName();
        const wxString to = wxFileName(output, themes::ListFileName()).GetFullPath();
        if (!librarymaker::MakeThemeList(uiThemes, list, error) || !themes::WriteList(list, made, error) ||
            !CopyIfChanged(made, to))
        {
            std::cerr << "brisel-make-library: the theme list cannot be written: " << error.utf8_string() << "\n";
            return 1;
        }
        themeCount = list.GetCount();
    }
    std::cout << "brisel-make-library: " << gradients.GetCount() << " gradients, " << templates.size()
              << " templates, " << themeCount << " themes\n";
    return 0;
}

// A failed check of the toolkit ends the run with its message: a build has
// no one to answer the dialog the toolkit would show.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    std::cerr << "brisel-make-library: " << file.utf8_string() << ":" << line << " " << func.utf8_string() << ": "
              << cond.utf8_string() << " " << msg.utf8_string() << "\n";
    std::_Exit(3);
}
} // namespace

// Outside the file's own names: the toolkit's wxGetApp() returns it.
class CLibraryMakerApp : public wxApp
{
public:
    bool OnInit() override { return true; }
    int OnRun() override { return m_nResult; }
    int m_nResult = 1;
};

wxIMPLEMENT_APP_NO_MAIN(CLibraryMakerApp);

int main(int argc, char** argv)
{
    ApplyAllocatorSettings();
    if (argc != 2 && argc != 3)
    {
        std::cerr << "usage: brisel-make-library OUTPUT_FOLDER [JQUERY_UI_THEMES_FOLDER]\n";
        return 2;
    }
    // Dates and settings of the machine that builds stay out of the files.
    setenv("TZ", "UTC", 1);
    wxConfigBase::DontCreateOnDemand();
    wxSetAssertHandler(FailOnAssert);
    auto* app = new CLibraryMakerApp;
    wxApp::SetInstance(app);
    int one = 1;
    char* args[] = {argv[0], nullptr};
    if (!wxEntryStart(one, args))
    {
        std::cerr << "brisel-make-library: cannot start the toolkit (no display?)\n";
        return 2;
    }
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    std::setlocale(LC_ALL, "C");
    const int result = Run(wxString::FromUTF8(argv[1]), argc == 3 ? wxString::FromUTF8(argv[2]) : wxString());
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
