/*
 * Keeps the code field in step with the two selectors. Each selector's handler stores its part of
 * the code, then calls ComposeCode, which builds the text from the labels, the sound position and
 * PictureWeight. Playing and stopping ask HasClip before fetching a clip.
 */
#include "main/form1.h"

#include "code/composer.h"
#include "code/smscode.h"
#include "code/tables.h"
#include "form1_layout.h"
#include "media/lmdlimage.h"
#include "media/lmdwavelist.h"

TForm1 *Form1 = nullptr;

namespace {

// The weight of the chosen picture, shared by the handlers.
int PictureWeight = 0;

} // namespace

TForm1::TForm1()
{
    layout::Load(*this);
    Loaded();

    // The weight belongs to this window's state, which starts afresh with the window.
    PictureWeight = code::StartingPictureWeight;
}

void TForm1::ComboBox1Change(platform::TObject *)
{
    image1->SetListIndex(ComboBox1->ItemIndex());
    const code::PictureLookupResult picture = code::PictureLookup(ComboBox1->ItemIndex());
    // Weight and caption must both be set before ComposeCode reads them, or the code would mix two
    // pictures.
    PictureWeight = picture.Weight;
    Label3->SetCaption(picture.Code);
    ComposeCode();
}

void TForm1::ComboBox2Change(platform::TObject *)
{
    if (!code::HasClip(ComboBox2->ItemIndex())) {
        Button1->SetEnabled(false);
    } else {
        wvl->Item(code::ClipOf(ComboBox2->ItemIndex()))->Stop();
        Button1->SetEnabled(true);
    }
    Label4->SetCaption(code::SoundLookup(ComboBox2->ItemIndex()));
    ComposeCode();
}

void TForm1::Button1Click(platform::TObject *)
{
    // ClipOf would give -1 for position 0 and -2 for no selection, so the position is tested
    // before Item is called.
    if (code::HasClip(ComboBox2->ItemIndex()))
        wvl->Item(code::ClipOf(ComboBox2->ItemIndex()))->Play();
}

void TForm1::BitBtn1Click(platform::TObject *)
{
    edit1->SelectWord();
    edit1->CopyToClipboard();
}

void TForm1::FormClick(platform::TObject *)
{
    if (code::HasClip(ComboBox2->ItemIndex()))
        wvl->Item(code::ClipOf(ComboBox2->ItemIndex()))->Stop();
}

void TForm1::ComposeCode()
{
    // With no sound chosen the position -1 counts as 0, so a weight of 8 gives the check character
    // 8.
    const std::string text = code::ComposeCodeText(Label3->Caption(), Label4->Caption(),
                                                   ComboBox2->ItemIndex(), PictureWeight);
    edit1->SetText(std::string_view(text));
}
