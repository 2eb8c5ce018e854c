#include "app/AppSettings.h"

wxArrayString CAppSettings::DefaultFileTypes()
{
    wxArrayString types;
    types.Add("bmp|images");
    types.Add("jpg|images");
    types.Add("gif|images");
    types.Add("png|images");
    types.Add("js|js");
    return types;
}

CAppSettings& GetAppSettings()
{
    static CAppSettings settings;
    return settings;
}
