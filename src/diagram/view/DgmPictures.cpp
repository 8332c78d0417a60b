/*
 * Holds the six device pictures: the constructor fills them from the program's resources, and Load
 * replaces those whose files can be read. Load then gives the picture sizes to the model's
 * templates. For picks the picture to draw by comparing the address of the control's array with
 * those in g_MainChild.
 */
#include "diagram/view/DgmPictures.h"

#include <QFile>

#include "data/app/Guard.h"
#include "diagram/DgmForm.h"
#include "platform/ProgramFolder.h"
#include "platform/RuntimeFault.h"
#include "platform/Twips.h"

namespace {
// In the order of enmDgmPictureFile, whose values index both this table and m_Pics. A new picture
// needs its place in the enum and here, and a higher count in m_Pics and in Load.
constexpr const char* kFiles[] = {"TeronRM.bmp",   "TeronMusic.bmp", "TeronCMusic.bmp",
                                  "TeronSAmp.bmp", "TeronAmp.bmp",   "TeronZone.bmp"};

DgmArray* TemplateOf(enmDgmPictureFile id) {
    typMainChild& f = g_MainChild;
    switch (id) {
        case kPicRM:
            return &f.imgRM;
        case kPicMusic:
            return &f.imgMusic;
        case kPicSAmp:
            return &f.imgSAmp;
        case kPicAmp:
            return &f.imgAmp;
        case kPicZone:
            return &f.imgZone;
        // kPicCMusicFile ends here: it is a second picture for elements of imgMusic, whose
        // template takes its size from kPicMusic.
        default:
            return nullptr;
    }
}
}  // namespace

const char* DgmPictures::FileName(enmDgmPictureFile id) {
    return kFiles[id];
}

DgmPictures::DgmPictures() {
    for (std::size_t i = 0; i < m_Pics.size(); ++i) {
        m_Pics[i].load(QString(":/diagram/") + kFiles[i]);
    }
}

void DgmPictures::Load() {
    for (int i = 0; i < 6; ++i) {
        const auto id = static_cast<enmDgmPictureFile>(i);
        gsb_Guard("Form_Load", [&] {
            const std::string path = gfn_ProgramFile(enmProgramFiles::Shipped, kFiles[i]);
            QPixmap pic;
            if (!QFile::exists(QString::fromStdString(path))) {
                throw RuntimeFault(kFaultFileNotFound, "File not found: " + path);
            }
            if (!pic.load(QString::fromStdString(path))) {
                throw RuntimeFault(481, "Invalid picture: " + path);
            }
            // The assignment comes last, so a fault thrown above leaves the built-in picture in
            // place, and the sizing after the guard uses that one.
            m_Pics[static_cast<std::size_t>(i)] = pic;
        });
        if (DgmArray* a = TemplateOf(id)) {
            DgmCtl& t = (*a)(0);
            t.Width =
                static_cast<float>(gfn_PixelsToTwips(m_Pics[static_cast<std::size_t>(i)].width()));
            t.Height =
                static_cast<float>(gfn_PixelsToTwips(m_Pics[static_cast<std::size_t>(i)].height()));
        }
    }
}

const QPixmap& DgmPictures::For(const DgmArray& array, const DgmCtl& ctl) const {
    const typMainChild& f = g_MainChild;
    if (&array == &f.imgRM) {
        return Get(kPicRM);
    }
    if (&array == &f.imgMusic) {
        // The element's own Picture value counts for the music array alone; the other arrays have
        // one picture for all their elements.
        return Get(ctl.Picture == kPicCMusic ? kPicCMusicFile : kPicMusic);
    }
    if (&array == &f.imgSAmp) {
        return Get(kPicSAmp);
    }
    if (&array == &f.imgAmp) {
        return Get(kPicAmp);
    }
    // Any other array ends here, so a new picture array needs its own case above or it shows the
    // zone picture.
    return Get(kPicZone);
}
