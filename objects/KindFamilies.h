// The families of page-object kinds, each answering its descriptors from its
// own folder (objects/text/TextKinds.cpp, ...). CKindRegistry lists them
// all; a new family adds its function here and there.
#pragma once

#include "objects/KindDescriptor.h"

CKindFamily TextKinds();
CKindFamily ShapeKinds();
CKindFamily ImageKinds();
CKindFamily GalleryKinds();
CKindFamily FormKinds();
CKindFamily MediaKinds();
CKindFamily MenuKinds();
CKindFamily DrawingKinds();
CKindFamily LayerKinds();
CKindFamily MasterKinds();
CKindFamily CarouselKinds();
CKindFamily JQueryUiKinds();
CKindFamily MembershipKindFamily();
CKindFamily ScriptKinds();
CKindFamily FeedKinds();
CKindFamily CommerceKinds();
CKindFamily SiteKinds();
CKindFamily TableKinds();
CKindFamily AddonKinds();
