#pragma once
// The device pictures of the diagram. Each file is read once, when the diagram window loads,
// each on its own: a file that cannot be read is reported (message 0/102 naming Form_Load)
// and its template keeps the picture compiled into the program. The templates of the model
// take the size of the picture in force.
#include <QPixmap>
#include <array>

#include "diagram/DgmControls.h"

enum enmDgmPictureFile : int { kPicRM, kPicMusic, kPicCMusicFile, kPicSAmp, kPicAmp, kPicZone };

class DgmPictures {
  public:
    DgmPictures();
    // Loads the six files from the folder of shipped files and sizes the model's templates.
    void Load();
    const QPixmap& Get(enmDgmPictureFile id) const { return m_Pics[static_cast<std::size_t>(id)]; }
    // The picture an element of a picture array shows.
    const QPixmap& For(const DgmArray& array, const DgmCtl& ctl) const;
    static const char* FileName(enmDgmPictureFile id);

  private:
    std::array<QPixmap, 6> m_Pics;
};
