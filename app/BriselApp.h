// The application's services that the model, the objects and the generator
// use. They work without the application window: the application object
// fills them at start-up, tests set them directly.
#pragma once

#include <wx/string.h>

class CArrayAnimationKeyFrames;
class CArrayGradientColor;
class CGradientColor;

class CBriselApp
{
public:
    // The publish sub-folder that the file-type list assigns to the file's
    // extension (compared in lower case), or "" when none does.
    static wxString GetPublishSubFolder(const wxString& file);

    // Whether font lists may offer the family: every family while the
    // web-safe-fonts setting is off, else only the web-safe ones.
    static bool IsWebSafeFont(const wxString& family);

    // A font size converted for the screen's resolution.
    static int ScaleFont(int size);

    // The named gradients of the gradient library.
    static CArrayGradientColor& GetGradients();
    // The gradient of that name (ignoring case), else the first of the
    // library; null when the library is empty.
    static CGradientColor* GetGradientColor(const wxString& name);

    // The named key-frame animations of the animation library.
    static CArrayAnimationKeyFrames& GetAnimations();

    // The per-user data folder ("templates", "extensions", backups...).
    static wxString GetUserDataFolder();
    static void SetUserDataFolder(const wxString& folder);

    // Images that could not be found while a project was read; -1 once the
    // document has reported them.
    static int s_nMissingImages;
};
