/* Resource ids of the executable. The numbers are #defines so that the resource script can
   include this header; C++ code uses the typed constants below. No windows.h. */
#ifndef ORVANEL_RESOURCES_RESOURCE_IDS_H
#define ORVANEL_RESOURCES_RESOURCE_IDS_H

#define ORVANEL_ICON_GROUP_ID 1
#define ORVANEL_ICON_IMAGE_32_ID 30001
#define ORVANEL_ICON_IMAGE_16_ID 30002
#define ORVANEL_BACKGROUND_BITMAP_ID 101
#define ORVANEL_BANNER_IMAGE_ID 102
#define ORVANEL_VERSION_ID 1
#define ORVANEL_MANIFEST_ID 1

#ifndef RC_INVOKED
// The window icon and the executable's icon: one group holding the 32 x 32 and 16 x 16 images.
constexpr int kIconGroupId = ORVANEL_ICON_GROUP_ID;
constexpr int kIconImage32Id = ORVANEL_ICON_IMAGE_32_ID;
constexpr int kIconImage16Id = ORVANEL_ICON_IMAGE_16_ID;
// The window's background picture, a BITMAP resource (500 x 200, 24 bits per pixel).
constexpr int kBackgroundBitmapId = ORVANEL_BACKGROUND_BITMAP_ID;
// The banner of Image1, a GIF file stored as an RCDATA resource.
constexpr int kBannerImageId = ORVANEL_BANNER_IMAGE_ID;
#endif

#endif
