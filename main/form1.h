#pragma once

// The main window. Data flow: the two selectors raise Change; their handlers look the chosen
// entries up in the code tables (code/), keep the codes in the hidden labels Label3 and Label4
// and the weight in PictureWeight, and ComposeCode writes the finished code into edit1. The
// preview follows the picture selector; Play, the copy button and a click on the background
// act on the sound and the code field.

#include "platform/form.h"

namespace platform {
class TBitBtn;
class TButton;
class TComboBox;
class TLabel;
class TLMDEdit;
class TLMDSimpleLabel;
} // namespace platform

namespace media {
class TLMDGraphicList;
class TLMDLImage;
class TLMDWaveList;
} // namespace media

class TForm1 : public platform::TForm {
public:
    TForm1();

    // Components, bound by name from the layout.
    platform::TComboBox *ComboBox2 = nullptr;
    platform::TComboBox *ComboBox1 = nullptr;
    platform::TLabel *Label1 = nullptr;
    platform::TLabel *Label2 = nullptr;
    platform::TLabel *Label3 = nullptr; // never shown: the current picture code
    platform::TLabel *Label4 = nullptr; // never shown: the current sound code
    platform::TLMDEdit *edit1 = nullptr;
    platform::TLMDSimpleLabel *LMDSimpleLabel1 = nullptr;
    media::TLMDWaveList *wvl = nullptr;
    platform::TButton *Button1 = nullptr;
    platform::TLabel *Label5 = nullptr;
    platform::TBitBtn *BitBtn1 = nullptr;
    media::TLMDGraphicList *gl1 = nullptr;
    media::TLMDLImage *image1 = nullptr;
    platform::TLabel *Label6 = nullptr;
    platform::TLMDSimpleLabel *LMDSimpleLabel2 = nullptr;

    // Handlers, bound to the components' events by the layout.
    void ComboBox1Change(platform::TObject *Sender);
    void ComboBox2Change(platform::TObject *Sender);
    void Button1Click(platform::TObject *Sender);
    void BitBtn1Click(platform::TObject *Sender);
    void FormClick(platform::TObject *Sender);

    void ComposeCode();
};

extern TForm1 *Form1;
