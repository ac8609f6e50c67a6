# Lays the page's synthesiser into DEST: js-synthesizer and FluidSynth for the worklet (from MODULES, the
# npm folder), the General MIDI soundfont, and the licences they come with. Without the soundfont the page
# plays silently, as the desktop does.
#   cmake -DDEST=<folder> -DMODULES=<node_modules> -P copy_synth.cmake
set(synthesizer ${MODULES}/js-synthesizer)
set(soundfont /usr/share/sounds/sf2/TimGM6mb.sf2)
file(MAKE_DIRECTORY ${DEST})
file(COPY ${synthesizer}/dist/js-synthesizer.worklet.min.js
    ${synthesizer}/externals/libfluidsynth-2.4.6.js ${synthesizer}/externals/LICENSE.fluidsynth.txt DESTINATION ${DEST})
file(COPY_FILE ${synthesizer}/LICENSE ${DEST}/LICENSE.js-synthesizer.txt ONLY_IF_DIFFERENT)
if(EXISTS ${soundfont})
    file(COPY ${soundfont} DESTINATION ${DEST})
    # GPL-2: the soundfont goes out with its copyright and the licence's text.
    file(COPY_FILE /usr/share/doc/timgm6mb-soundfont/copyright ${DEST}/TimGM6mb-copyright.txt ONLY_IF_DIFFERENT)
    file(COPY_FILE /usr/share/common-licenses/GPL-2 ${DEST}/GPL-2.txt ONLY_IF_DIFFERENT)
else()
    message(STATUS "No ${soundfont}: the page will play without music")
endif()
