<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>JournalTexts</name>
    <message>
        <source>Craving</source>
        <translation>Λιγούρα</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Παρασπάτημα</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Προσπάθεια</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Άγχος</translation>
    </message>
    <message>
        <source>After a meal</source>
        <translation>Μετά το φαγητό</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Καφές</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Αλκοόλ</translation>
    </message>
    <message>
        <source>Boredom</source>
        <translation>Βαρεμάρα</translation>
    </message>
    <message>
        <source>With others who smoke</source>
        <translation>Με άλλους που καπνίζουν</translation>
    </message>
    <message>
        <source>Waking up</source>
        <translation>Ξύπνημα</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλο</translation>
    </message>
    <message>
        <source>1 cigarette</source>
        <translation>1 τσιγάρο</translation>
    </message>
    <message>
        <source>%1 cigarettes</source>
        <translation>%1 τσιγάρα</translation>
    </message>
    <message>
        <source>less than a day</source>
        <translation>λιγότερο από μία ημέρα</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 ημέρα</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 ημέρες</translation>
    </message>
    <message>
        <source>%1, strength %2, %3</source>
        <translation>%1, ένταση %2, %3</translation>
    </message>
    <message>
        <source>resisted</source>
        <translation>ξεπεράστηκε</translation>
    </message>
    <message>
        <source>smoked</source>
        <translation>κάπνισμα</translation>
    </message>
    <message>
        <source>%1 to %2: %3, %4 in slips</source>
        <translation>%1 έως %2: %3, %4 σε παρασπατήματα</translation>
    </message>
</context>
<context>
    <name>MailComposer</name>
    <message>
        <source>The mail program could not be started: the command &quot;%1&quot; was not found or cannot be run. Install xdg-utils (it provides xdg-email) or set up a mail program.</source>
        <translation>Δεν ήταν δυνατό να ξεκινήσει το πρόγραμμα αλληλογραφίας: η εντολή «%1» δεν βρέθηκε ή δεν μπορεί να εκτελεστεί. Εγκαταστήστε το xdg-utils (περιέχει το xdg-email) ή ρυθμίστε ένα πρόγραμμα αλληλογραφίας.</translation>
    </message>
    <message>
        <source>A file to attach was not found, so the message was not prepared.</source>
        <translation>Δεν βρέθηκε ένα αρχείο προς επισύναψη, γι&apos; αυτό το μήνυμα δεν ετοιμάστηκε.</translation>
    </message>
    <message>
        <source>No mail program is set up on this desktop. Set up a mail program and try again.</source>
        <translation>Δεν έχει ρυθμιστεί πρόγραμμα αλληλογραφίας σε αυτή την επιφάνεια εργασίας. Ρυθμίστε ένα πρόγραμμα αλληλογραφίας και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The mail program could not open a new message.</source>
        <translation>Το πρόγραμμα αλληλογραφίας δεν μπόρεσε να ανοίξει νέο μήνυμα.</translation>
    </message>
    <message>
        <source>A file to attach cannot be read, so the message was not prepared.</source>
        <translation>Ένα αρχείο προς επισύναψη δεν μπορεί να διαβαστεί, γι&apos; αυτό το μήνυμα δεν ετοιμάστηκε.</translation>
    </message>
    <message>
        <source>The mail program could not prepare the message (%1 ended with exit code %2).</source>
        <translation>Το πρόγραμμα αλληλογραφίας δεν μπόρεσε να ετοιμάσει το μήνυμα (το %1 τερματίστηκε με κωδικό εξόδου %2).</translation>
    </message>
    <message>
        <source>The mail program stopped unexpectedly (%1); the message was not prepared.</source>
        <translation>Το πρόγραμμα αλληλογραφίας σταμάτησε απροσδόκητα (%1)· το μήνυμα δεν ετοιμάστηκε.</translation>
    </message>
</context>
<context>
    <name>ShareCard</name>
    <message>
        <source>smoke-free since %1</source>
        <translation>χωρίς τσιγάρο από %1</translation>
    </message>
    <message>
        <source>quits on %1</source>
        <translation>ημέρα διακοπής: %1</translation>
    </message>
    <message>
        <source>Already reached:</source>
        <translation>Έχει ήδη επιτευχθεί:</translation>
    </message>
    <message>
        <source>Coming next:</source>
        <translation>Έρχεται σύντομα:</translation>
    </message>
    <message>
        <source>days smoke-free</source>
        <translation>ημέρες χωρίς τσιγάρο</translation>
    </message>
    <message>
        <source>money saved</source>
        <translation>εξοικονομημένα χρήματα</translation>
    </message>
    <message>
        <source>cigarettes not smoked</source>
        <translation>τσιγάρα που δεν καπνίστηκαν</translation>
    </message>
    <message>
        <source>of life regained</source>
        <translation>κερδισμένης ζωής</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&lt;DiffInHours&gt; hours nicotine free|Way to go! You just need another &lt;72-DiffInHours&gt; hours for your physical addiction to end!</source>
        <translation>&lt;DiffInHours&gt; ώρες χωρίς νικοτίνη!|Μπράβο! Χρειάζεσαι ακόμα μόνο &lt;72-DiffInHours&gt; ώρες για να παύσει η σωματική εξάρτησή σου στο τσιγάρο!</translation>
    </message>
    <message>
        <source>&lt;CigPerDay*DiffInDays&gt; not smoked|Congratulations &lt;name&gt;! You have not smoked &lt;CigPerDay*DiffInDays&gt; death sticks!</source>
        <translation>&lt;CigPerDay*DiffInDays&gt; τσιγάρα δεν καπνίστηκαν|Συγχαρητήρια &lt;name&gt;! Έχεις αποφύγει το κάπνισμα &lt;CigPerDay*DiffInDays&gt; τσιγάρων!</translation>
    </message>
    <message>
        <source>&lt;MoneySaved&gt; saved|Way to go &lt;name&gt;! You have saved up &lt;MoneySaved&gt;</source>
        <translation>&lt;MoneySaved&gt; κέρδος|Μπράβο &lt;name&gt;! Δεν έχεις ξοδέψει &lt;MoneySaved&gt; σε τσιγάρα!</translation>
    </message>
    <message>
        <source>&lt;lifetext&gt; of life saved|Wow &lt;name&gt;! By not smoking you have saved &lt;lifetext&gt; of your life!</source>
        <translation>&lt;lifetext&gt; ζωής κερδος|Συγχαρητήρια &lt;name&gt;! Κόβοντας το τσιγάρο, έχεις σώσει &lt;lifetext&gt; από τη ζωή σου!</translation>
    </message>
    <message>
        <source>&lt;DiffInDays&gt; days quit|Great going &lt;name&gt;! You&apos;ve been quit &lt;DiffInDays&gt; days!</source>
        <translation>&lt;DiffInDays&gt; ημέρες χωρίς τσιγάρο|Συγχαρητήρια &lt;name&gt;! Έχεις κόψει το τσιγάρο για &lt;DiffInDays&gt; ημέρες!</translation>
    </message>
    <message>
        <source>&lt;DiffInMonths&gt; months quit|Great going &lt;name&gt;! You&apos;ve been quit &lt;DiffInMonths&gt; months!</source>
        <translation>&lt;DiffInMonths&gt; μήνες χωρίς τσιγάρο|Μπράβο &lt;name&gt;! Έχεις κόψει το τσιγάρο για &lt;DiffInMonths&gt; μήνες!</translation>
    </message>
    <message>
        <source>&lt;DiffInYears&gt; years quit|Happy anniversary &lt;name&gt;! You&apos;ve been quit &lt;DiffInYears&gt; years!</source>
        <translation>&lt;DiffInYears&gt; χρόνια χωρίς τσιγάρο|Καλή επέτειο &lt;name&gt;! Σήμερα συμπληρώνεις &lt;DiffInYears&gt; χρόνια χωρίς τσιγάρο!</translation>
    </message>
    <message>
        <source>Make a list of the reasons you have quit smoking. Come back to this page afterwards, whenever you need reinforcement.</source>
        <translation>Κάνε μια λίστα εδώ με τους λόγους για τους οποίους έκοψες το τσιγάρο. Ξαναδιάβασέ τους ύστερα όποτε χρειάζεσαι συμπαράσταση.</translation>
    </message>
    <message>
        <source>My name is &lt;name&gt;, and I am a nicotine addict.<byte value="xd"/>
I have stopped nicotine for &lt;spantext&gt; (&lt;TRUNC(DiffInDays)&gt; days).<byte value="xd"/>
<byte value="xd"/>
I&apos;ve not smoked &lt;CigPerDay*DiffInDays&gt; death sticks, and saved &lt;moneysaved&gt;.<byte value="xd"/>
I&apos;ve saved &lt;lifetext&gt; of my life.<byte value="xd"/>
</source>
        <translation>Με λένε &lt;name&gt;, και είμαι εξαρτημένος/η στη νικοτίνη.<byte value="xd"/>
Έχω σταματήσει το κάπνισμα για &lt;spantext&gt; (&lt;TRUNC(DiffInDays)&gt; ημέρες).<byte value="xd"/>
<byte value="xd"/>
Δεν έχω καπνίσει &lt;CigPerDay*DiffInDays&gt; τσιγάρα, και έχω κερδίσει &lt;moneysaved&gt;.<byte value="xd"/>
<byte value="xd"/>
Έχω σώσει &lt;lifetext&gt; από τη ζωή μου.</translation>
    </message>
    <message>
        <source>&lt;Name&gt; - Free and Healing for &lt;spantext01110001&gt;, while extending my life expectancy &lt;lifetext010001&gt;, by avoiding the use of &lt;CigPerDay*DiffInDays&gt; nicotine delivery devices that would have cost me &lt;moneysaved&gt;.</source>
        <translation>&lt;Name&gt; - Ελεύθερος εδώ και &lt;spanshorttext&gt;, αυξάνοντας τη ζωή μου κατά &lt;lifetext&gt;, με την αποφυγή &lt;CigPerDay*DiffInDays&gt; δόσεων νικοτίνης που θα μου κόστιζαν &lt;moneysaved&gt;.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>ημέρες</translation>
    </message>
    <message>
        <source>day</source>
        <translation>ημέρα</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ώρες</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ώρα</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>λεπτά</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>λεπτό</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>δευτερόλεπτα</translation>
    </message>
    <message>
        <source>second</source>
        <translation>δευτερόλεπτο</translation>
    </message>
    <message>
        <source>and</source>
        <translation>και</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Χρήστη</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Φίλε</translation>
    </message>
    <message>
        <source>I have not quit yet.</source>
        <translation>Δέν έχω κόψει ακόμα το τσιγάρο</translation>
    </message>
    <message>
        <source>No milestone right now, but here is something just to keep you going...</source>
        <translation>Δεν υπάρχει καμιά γιορτή σήμερα, αλλά να κάτι για να συνεχίσεις την προσπάθεια...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%s&quot; from list?</source>
        <translation>Σίγουρα θέλετε να αφαιρεθεί το όνομα %s από τη λίστα;</translation>
    </message>
    <message>
        <source>Click here to view your statistics. Right click to copy your statistics to the clipboard.</source>
        <translation>Πατήστε στο εικονίδιο για στατιστικά στοιχεία. Πατήστε με δεξί-κλικ για επικόλληση στατιστικών στο πρόχειρο.</translation>
    </message>
    <message>
        <source>The following has been copied to the clipboard:</source>
        <translation>Τα παρακάτω επικολλήθηκαν στο πρόχειρο:</translation>
    </message>
    <message>
        <source>years</source>
        <translation>χρόνια</translation>
    </message>
    <message>
        <source>year</source>
        <translation>χρόνο</translation>
    </message>
    <message>
        <source>months</source>
        <translation>μήνες</translation>
    </message>
    <message>
        <source>month</source>
        <translation>μήνα</translation>
    </message>
    <message>
        <source>Some lines of %1 could not be read and will be kept as they are:</source>
        <translation>Ορισμένες γραμμές του %1 δεν ήταν δυνατό να διαβαστούν και θα διατηρηθούν όπως είναι:</translation>
    </message>
    <message>
        <source> line %1: %2</source>
        <translation> γραμμή %1: %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> και %1 ακόμη</translation>
    </message>
    <message>
        <source>Ashtally will leave this file as it is and start with its defaults.</source>
        <translation>Το Ashtally θα αφήσει αυτό το αρχείο όπως είναι και θα ξεκινήσει με τις προεπιλογές του.</translation>
    </message>
    <message>
        <source>Well done %1! %2</source>
        <translation>Μπράβο %1! %2</translation>
    </message>
    <message>
        <source>At any age, quitting lowers the risk of dying early and can add up to a decade of life; it lowers the risk of twelve cancers, heart disease, stroke and COPD. Quitting at about 30, 40, 50 or 60 gains about 10, 9, 6 or 3 years of life.</source>
        <translation>Σε κάθε ηλικία, η διακοπή του καπνίσματος μειώνει τον κίνδυνο πρόωρου θανάτου και μπορεί να προσθέσει έως και μια δεκαετία ζωής· μειώνει τον κίνδυνο για δώδεκα είδη καρκίνου, για καρδιοπάθεια, εγκεφαλικό και ΧΑΠ. Όποιος το κόβει γύρω στα 30, 40, 50 ή 60 κερδίζει περίπου 10, 9, 6 ή 3 χρόνια ζωής.</translation>
    </message>
    <message>
        <source>WHO</source>
        <translation>ΠΟΥ</translation>
    </message>
    <message>
        <source>NHS</source>
        <translation>NHS</translation>
    </message>
    <message>
        <source>ACS</source>
        <translation>ACS</translation>
    </message>
    <message>
        <source>ACS (earlier version)</source>
        <translation>ACS (παλαιότερη έκδοση)</translation>
    </message>
    <message>
        <source>CDC</source>
        <translation>CDC</translation>
    </message>
    <message>
        <source>SG 2004</source>
        <translation>SG 2004</translation>
    </message>
    <message>
        <source>SG 2020</source>
        <translation>SG 2020</translation>
    </message>
    <message>
        <source>Heart rate and blood pressure drop</source>
        <translation>Πέφτουν ο σφυγμός και η πίεση</translation>
    </message>
    <message>
        <source>Your heart rate and blood pressure drop, and your pulse starts to return to normal.</source>
        <translation>Ο καρδιακός σου ρυθμός και η αρτηριακή σου πίεση πέφτουν, και ο σφυγμός σου αρχίζει να επανέρχεται στο φυσιολογικό.</translation>
    </message>
    <message>
        <source>Oxygen levels recovering</source>
        <translation>Το οξυγόνο ανακάμπτει</translation>
    </message>
    <message>
        <source>The carbon monoxide in your blood has halved and your oxygen levels are recovering.</source>
        <translation>Το μονοξείδιο του άνθρακα στο αίμα σου έχει μειωθεί στο μισό και τα επίπεδα του οξυγόνου σου ανακάμπτουν.</translation>
    </message>
    <message>
        <source>Carbon monoxide back to normal</source>
        <translation>Το μονοξείδιο του άνθρακα στο φυσιολογικό</translation>
    </message>
    <message>
        <source>The carbon monoxide in your blood drops to a normal level.</source>
        <translation>Το μονοξείδιο του άνθρακα στο αίμα σου πέφτει σε φυσιολογικό επίπεδο.</translation>
    </message>
    <message>
        <source>Lungs start to clear</source>
        <translation>Οι πνεύμονες αρχίζουν να καθαρίζουν</translation>
    </message>
    <message>
        <source>Your lungs start to clear out mucus, and your taste and smell are improving.</source>
        <translation>Οι πνεύμονές σου αρχίζουν να αποβάλλουν τη βλέννα, και η γεύση και η όσφρησή σου βελτιώνονται.</translation>
    </message>
    <message>
        <source>Breathing may feel easier</source>
        <translation>Η αναπνοή ίσως γίνεται πιο εύκολη</translation>
    </message>
    <message>
        <source>Breathing may feel easier as your bronchial tubes begin to relax, and your energy increases.</source>
        <translation>Η αναπνοή ίσως σου φαίνεται πιο εύκολη καθώς οι βρόγχοι σου αρχίζουν να χαλαρώνουν, και η ενέργειά σου αυξάνεται.</translation>
    </message>
    <message>
        <source>Circulation and lung function improve</source>
        <translation>Βελτιώνονται η κυκλοφορία και η λειτουργία των πνευμόνων</translation>
    </message>
    <message>
        <source>Your circulation improves and your lung function increases.</source>
        <translation>Η κυκλοφορία του αίματός σου βελτιώνεται και η λειτουργία των πνευμόνων σου αυξάνεται.</translation>
    </message>
    <message>
        <source>Less coughing and breathlessness</source>
        <translation>Λιγότερος βήχας και δύσπνοια</translation>
    </message>
    <message>
        <source>Coughing and shortness of breath decrease, and the cilia in your lungs start to work normally again.</source>
        <translation>Ο βήχας και η δύσπνοια μειώνονται, και οι βλεφαρίδες στους πνεύμονές σου αρχίζουν να λειτουργούν ξανά κανονικά.</translation>
    </message>
    <message>
        <source>Added heart-disease risk halved</source>
        <translation>Ο πρόσθετος κίνδυνος καρδιοπάθειας στο μισό</translation>
    </message>
    <message>
        <source>Your added risk of coronary heart disease is about half that of a smoker.</source>
        <translation>Ο πρόσθετος κίνδυνος στεφανιαίας νόσου είναι περίπου ο μισός από εκείνον ενός καπνιστή.</translation>
    </message>
    <message>
        <source>Stroke risk down to a non-smoker&apos;s</source>
        <translation>Κίνδυνος εγκεφαλικού όσο ενός μη καπνιστή</translation>
    </message>
    <message>
        <source>Your risk of stroke falls to that of a non-smoker.</source>
        <translation>Ο κίνδυνος εγκεφαλικού πέφτει σε εκείνον ενός μη καπνιστή.</translation>
    </message>
    <message>
        <source>Mouth and throat cancer risk halved</source>
        <translation>Ο κίνδυνος καρκίνου στόματος και λαιμού στο μισό</translation>
    </message>
    <message>
        <source>Your risk of cancer of the mouth, throat and larynx is halved.</source>
        <translation>Ο κίνδυνος καρκίνου του στόματος, του φάρυγγα και του λάρυγγα μειώνεται στο μισό.</translation>
    </message>
    <message>
        <source>Lung-cancer death risk halved</source>
        <translation>Ο κίνδυνος θανάτου από καρκίνο του πνεύμονα στο μισό</translation>
    </message>
    <message>
        <source>Your risk of dying of lung cancer is about half that of a smoker, and the risk of several other cancers falls.</source>
        <translation>Ο κίνδυνος να πεθάνεις από καρκίνο του πνεύμονα είναι περίπου ο μισός από εκείνον ενός καπνιστή, και ο κίνδυνος για αρκετούς άλλους καρκίνους μειώνεται.</translation>
    </message>
    <message>
        <source>Heart-disease risk close to a non-smoker&apos;s</source>
        <translation>Κίνδυνος καρδιοπάθειας κοντά σε εκείνον ενός μη καπνιστή</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is close to that of a non-smoker.</source>
        <translation>Ο κίνδυνος στεφανιαίας νόσου είναι κοντά σε εκείνον ενός μη καπνιστή.</translation>
    </message>
    <message>
        <source>Formula nested too deeply (more than %1 levels of brackets, operators or calls).</source>
        <translation>Ο τύπος έχει υπερβολικά βαθιά ένθεση (πάνω από %1 επίπεδα παρενθέσεων, τελεστών ή κλήσεων).</translation>
    </message>
    <message>
        <source>Text result too long (more than %1 bytes).</source>
        <translation>Το αποτέλεσμα κειμένου είναι υπερβολικά μεγάλο (πάνω από %1 byte).</translation>
    </message>
    <message>
        <source>The formulas hold too much text at once (more than %1 bytes).</source>
        <translation>Οι τύποι κρατούν υπερβολικά πολύ κείμενο ταυτόχρονα (πάνω από %1 byte).</translation>
    </message>
    <message>
        <source>The formulas take too much work to work out (more than %1 steps).</source>
        <translation>Ο υπολογισμός των τύπων απαιτεί υπερβολικά πολλή δουλειά (πάνω από %1 βήματα).</translation>
    </message>
    <message>
        <source>The figures for %1 cannot be worked out from %2.</source>
        <translation>%1: τα στοιχεία δεν μπορούν να υπολογιστούν από %2.</translation>
    </message>
    <message>
        <source>the quit date %1</source>
        <translation>την ημερομηνία διακοπής %1</translation>
    </message>
    <message>
        <source>the cost of each pack %1</source>
        <translation>το κόστος κάθε πακέτου %1</translation>
    </message>
    <message>
        <source>%1 cigarettes smoked each day</source>
        <translation>τα %1 τσιγάρα την ημέρα</translation>
    </message>
    <message>
        <source>%1 cigarettes per pack</source>
        <translation>τα %1 τσιγάρα ανά πακέτο</translation>
    </message>
    <message>
        <source>an interest rate of %1%</source>
        <translation>ένα επιτόκιο %1%</translation>
    </message>
    <message>
        <source>Some milestones could not be worked out and are left out:</source>
        <translation>Ορισμένα ορόσημα δεν ήταν δυνατό να υπολογιστούν και παραλείπονται:</translation>
    </message>
    <message>
        <source>The milestone list is full: the milestones after its first %1 rows are left out.</source>
        <translation>Η λίστα ορόσημων είναι γεμάτη: τα ορόσημα μετά τις πρώτες %1 γραμμές της παραλείπονται.</translation>
    </message>
    <message>
        <source>The file %1 of this link does not exist.</source>
        <translation>Το αρχείο %1 αυτού του συνδέσμου δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The link %1 leads to a program or a desktop entry. Links open web addresses, mail addresses and documents only.</source>
        <translation>Ο σύνδεσμος %1 οδηγεί σε πρόγραμμα ή σε καταχώριση επιφάνειας εργασίας. Οι σύνδεσμοι ανοίγουν μόνο διευθύνσεις ιστού, διευθύνσεις ηλεκτρονικού ταχυδρομείου και έγγραφα.</translation>
    </message>
    <message>
        <source>The mail link %1 would attach a file. Links do not attach files.</source>
        <translation>Ο σύνδεσμος αλληλογραφίας %1 θα επισύναπτε ένα αρχείο. Οι σύνδεσμοι δεν επισυνάπτουν αρχεία.</translation>
    </message>
    <message>
        <source>The link %1 is not a web address, a mail address or a document, so it is not opened.</source>
        <translation>Ο σύνδεσμος %1 δεν είναι διεύθυνση ιστού, διεύθυνση ηλεκτρονικού ταχυδρομείου ή έγγραφο, γι&apos; αυτό δεν ανοίγει.</translation>
    </message>
    <message>
        <source>The desktop could not open the link %1.</source>
        <translation>Η επιφάνεια εργασίας δεν μπόρεσε να ανοίξει τον σύνδεσμο %1.</translation>
    </message>
    <message>
        <source>Cannot read file %1: it is a folder, not a file.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου %1: είναι φάκελος, όχι αρχείο.</translation>
    </message>
    <message>
        <source>Cannot read file %1: it is not a regular file but a device, a pipe or a socket.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου %1: δεν είναι κανονικό αρχείο αλλά συσκευή, σωλήνωση ή υποδοχή.</translation>
    </message>
    <message>
        <source>Cannot read file %1: it is a link to &quot;%2&quot;, which does not exist.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου %1: είναι σύνδεσμος προς το «%2», που δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Cannot read file %1: it is larger than %2 MiB.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου %1: είναι μεγαλύτερο από %2 MiB.</translation>
    </message>
    <message>
        <source>Cannot read file %1: its line %2 is longer than %3 KiB.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου %1: η γραμμή του %2 είναι μεγαλύτερη από %3 KiB.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, γραμμή %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>γραμμή %1</translation>
    </message>
</context>
<context>
    <name>ashtally::AboutPage</name>
    <message>
        <source>The Ashtally developers</source>
        <translation>Οι δημιουργοί του Ashtally</translation>
    </message>
    <message>
        <source>Project page</source>
        <translation>Σελίδα του έργου</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Γράψτε μας</translation>
    </message>
    <message>
        <source>Ashtally is offered in the hope that it helps you stay quit. It comes without any warranty: its authors take no responsibility for any harm or loss that may come from using it. It is no medical advice; please talk to your doctor about your health.

The pictures in the &quot;images&quot; folder were made for this program and are believed free to use. If you created a picture found there and would like it removed or credited, please get in touch.

The quit-smoking resources this program links to had no part in making it; they are listed because their help has meant a lot to many people who quit.</source>
        <translation>Το Ashtally προσφέρεται με την ελπίδα ότι θα σας βοηθήσει να μείνετε μακριά από το τσιγάρο. Διατίθεται χωρίς καμία εγγύηση: οι δημιουργοί του δεν φέρουν καμία ευθύνη για οποιαδήποτε βλάβη ή απώλεια προκύψει από τη χρήση του. Δεν αποτελεί ιατρική συμβουλή· για την υγεία σας, μιλήστε με τον γιατρό σας.

Οι εικόνες του φακέλου «images» φτιάχτηκαν για αυτό το πρόγραμμα και θεωρούνται ελεύθερες για χρήση. Αν κάποια από αυτές είναι δική σας δημιουργία και θέλετε να αφαιρεθεί ή να αναφέρεται το όνομά σας, επικοινωνήστε μαζί μας.

Οι πηγές βοήθειας για τη διακοπή του καπνίσματος στις οποίες παραπέμπει το πρόγραμμα δεν πήραν μέρος στη δημιουργία του· αναφέρονται επειδή η βοήθειά τους έχει σημάνει πολλά για πολλούς ανθρώπους που έκοψαν το τσιγάρο.</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later</source>
        <translation>Γενική Άδεια Δημόσιας Χρήσης GNU, έκδοση 3 ή νεότερη</translation>
    </message>
    <message>
        <source>&amp;Programming:</source>
        <translation>&amp;Προγραμματισμός:</translation>
    </message>
    <message>
        <source>&amp;English translation:</source>
        <translation>&amp;Ελληνική έκδοση:</translation>
    </message>
    <message>
        <source>&amp;Licence:</source>
        <translation>Ά&amp;δεια χρήσης:</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Αποποίηση ευθύνης</translation>
    </message>
</context>
<context>
    <name>ashtally::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
</context>
<context>
    <name>ashtally::BuddiesPage</name>
    <message>
        <source>&amp;Name:</source>
        <translation>Ό&amp;νομα (γενική κλίση):</translation>
    </message>
    <message>
        <source>&amp;Quit date:</source>
        <translation>Ημέρα &amp;κοψίματος:</translation>
    </message>
    <message>
        <source>Cigarettes smoked &amp;each day:</source>
        <translation>Τσιγάρα που κάπνιζε την &amp;ημέρα:</translation>
    </message>
    <message>
        <source>Cigarettes &amp;per pack:</source>
        <translation>Τσιγάρα ανά &amp;πακέτο:</translation>
    </message>
    <message>
        <source>C&amp;ost of each pack:</source>
        <translation>&amp;Τιμή πακέτου:</translation>
    </message>
    <message>
        <source>E-&amp;mail:</source>
        <translation>E-&amp;mail:</translation>
    </message>
    <message>
        <source>Quit time</source>
        <translation>Ώρα κοψίματος</translation>
    </message>
    <message>
        <source>Quitters</source>
        <translation>Άτομα</translation>
    </message>
    <message>
        <source>I smoked again — start a new a&amp;ttempt</source>
        <translation>&amp;Ξανακάπνισα — νέα προσπάθεια</translation>
    </message>
    <message>
        <source>&amp;Add quit buddy</source>
        <translation>Νέος &amp;φίλος/η</translation>
    </message>
    <message>
        <source>&amp;Remove from list</source>
        <translation>&amp;Αφαίρεση από λίστα</translation>
    </message>
</context>
<context>
    <name>ashtally::CravingPanel</name>
    <message>
        <source>Log a craving</source>
        <translation>Καταγραφή λιγούρας</translation>
    </message>
    <message>
        <source>mild</source>
        <translation>ήπια</translation>
    </message>
    <message>
        <source>fierce</source>
        <translation>πολύ δυνατή</translation>
    </message>
    <message>
        <source>What helped, where you were, how it felt (if you like)</source>
        <translation>Τι βοήθησε, πού ήσουν, πώς ένιωσες (αν θέλεις)</translation>
    </message>
    <message>
        <source>A craving of %1</source>
        <translation>Λιγούρα — %1</translation>
    </message>
    <message>
        <source>How &amp;strong:</source>
        <translation>Πόσο &amp;δυνατή:</translation>
    </message>
    <message>
        <source>What set it &amp;off:</source>
        <translation>Τι την &amp;προκάλεσε:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Σημείωση:</translation>
    </message>
    <message>
        <source>&amp;Cigarettes, if you smoked:</source>
        <translation>&amp;Τσιγάρα, αν κάπνισες:</translation>
    </message>
    <message>
        <source>I &amp;resisted</source>
        <translation>Ά&amp;ντεξα</translation>
    </message>
    <message>
        <source>I s&amp;moked</source>
        <translation>&amp;Κάπνισα</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>Άκυ&amp;ρο</translation>
    </message>
</context>
<context>
    <name>ashtally::EmailPage</name>
    <message>
        <source>&amp;Milestones to celebrate today:</source>
        <translation>&amp;Γιορτές φίλων σήμερα</translation>
    </message>
    <message>
        <source>&amp;Prepare selected email</source>
        <translation>&amp;Προετοιμασία e-mail</translation>
    </message>
    <message>
        <source>Attach the share &amp;card</source>
        <translation>Επισύναψη της &amp;κάρτας προόδου</translation>
    </message>
    <message>
        <source>Attach a picture of the quitter&apos;s figures instead of a random picture</source>
        <translation>Επισύναψη μιας εικόνας με τα στοιχεία του φίλου αντί για μια τυχαία εικόνα</translation>
    </message>
</context>
<context>
    <name>ashtally::HealthPage</name>
    <message>
        <source>Recovery &amp;for:</source>
        <translation>Ανάρρωση &amp;για:</translation>
    </message>
    <message>
        <source>How the body recovers after the last cigarette, as public-health bodies state it. The times are averages over many people, not a forecast for anyone.</source>
        <translation>Πώς αναρρώνει ο οργανισμός μετά το τελευταίο τσιγάρο, όπως το περιγράφουν οι φορείς δημόσιας υγείας. Οι χρόνοι είναι μέσοι όροι πολλών ανθρώπων, όχι πρόβλεψη για κάποιον συγκεκριμένα.</translation>
    </message>
    <message>
        <source>between %1 and %2: under way</source>
        <translation>από %1 έως %2: σε εξέλιξη</translation>
    </message>
    <message>
        <source>reached on %1</source>
        <translation>επιτεύχθηκε στις %1</translation>
    </message>
    <message>
        <source>after the year 9999</source>
        <translation>μετά το έτος 9999</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 λεπτό</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 λεπτά</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ώρα</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 ώρες</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 ημέρα</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 ημέρες</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 εβδομάδα</translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation>%1 εβδομάδες</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 μήνας</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 μήνες</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 έτος</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 έτη</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>σε 1 λεπτό</translation>
    </message>
    <message>
        <source>in %1 minutes</source>
        <translation>σε %1 λεπτά</translation>
    </message>
    <message>
        <source>in 1 hour</source>
        <translation>σε 1 ώρα</translation>
    </message>
    <message>
        <source>in %1 hours</source>
        <translation>σε %1 ώρες</translation>
    </message>
    <message>
        <source>in 1 month</source>
        <translation>σε 1 μήνα</translation>
    </message>
    <message>
        <source>in %1 months</source>
        <translation>σε %1 μήνες</translation>
    </message>
    <message>
        <source>in 1 year</source>
        <translation>σε 1 έτος</translation>
    </message>
    <message>
        <source>in %1 years</source>
        <translation>σε %1 έτη</translation>
    </message>
    <message>
        <source>in 1 day</source>
        <translation>σε 1 ημέρα</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>σε %1 ημέρες</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 έως %2</translation>
    </message>
    <message>
        <source>Sources: %1</source>
        <translation>Πηγές: %1</translation>
    </message>
</context>
<context>
    <name>ashtally::JournalEntryDialog</name>
    <message>
        <source>Edit journal entry</source>
        <translation>Επεξεργασία εγγραφής ημερολογίου</translation>
    </message>
    <message>
        <source>When:</source>
        <translation>Πότε:</translation>
    </message>
    <message>
        <source>Strength (1 to 5):</source>
        <translation>Ένταση (1 έως 5):</translation>
    </message>
    <message>
        <source>What set it off:</source>
        <translation>Τι την προκάλεσε:</translation>
    </message>
    <message>
        <source>I resisted</source>
        <translation>Άντεξα</translation>
    </message>
    <message>
        <source>I smoked</source>
        <translation>Κάπνισα</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Και μετά:</translation>
    </message>
    <message>
        <source>Cigarettes smoked:</source>
        <translation>Τσιγάρα που καπνίστηκαν:</translation>
    </message>
    <message>
        <source>Quit on:</source>
        <translation>Έκοψε στις:</translation>
    </message>
    <message>
        <source>Smoked again on:</source>
        <translation>Ξανακάπνισε στις:</translation>
    </message>
    <message>
        <source>Cigarettes smoked in slips:</source>
        <translation>Τσιγάρα σε παρασπατήματα:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Σημείωση:</translation>
    </message>
</context>
<context>
    <name>ashtally::JournalModel</name>
    <message>
        <source>When</source>
        <translation>Πότε</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Λεπτομέρειες</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Σημείωση</translation>
    </message>
</context>
<context>
    <name>ashtally::JournalPage</name>
    <message>
        <source>All entries</source>
        <translation>Όλες οι εγγραφές</translation>
    </message>
    <message>
        <source>Cravings</source>
        <translation>Λιγούρες</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Παρασπατήματα</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Προσπάθειες</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Στοιχεία</translation>
    </message>
    <message>
        <source>Strongest triggers</source>
        <translation>Κυριότερες αφορμές</translation>
    </message>
    <message>
        <source>Takes back the last change to the journal</source>
        <translation>Αναιρεί την τελευταία αλλαγή στο ημερολόγιο</translation>
    </message>
    <message>
        <source>Cravings beaten this week: %1 of %2</source>
        <translation>Νικημένες λιγούρες, εβδομάδα: %1 από %2</translation>
    </message>
    <message>
        <source>Cravings beaten in all: %1 of %2</source>
        <translation>Νικημένες λιγούρες, σύνολο: %1 από %2</translation>
    </message>
    <message>
        <source>Slips since the quit: %1, %2</source>
        <translation>Παρασπατήματα από τη διακοπή: %1, %2</translation>
    </message>
    <message>
        <source>Slips: %1, %2</source>
        <translation>Παρασπατήματα: %1, %2</translation>
    </message>
    <message>
        <source>Attempts before: %1</source>
        <translation>Προηγούμενες προσπάθειες: %1</translation>
    </message>
    <message>
        <source>Delete this entry of %1&apos;s journal?

%2 — %3: %4</source>
        <translation>Διαγραφή αυτής της εγγραφής από το ημερολόγιο (%1);

%2 — %3: %4</translation>
    </message>
    <message>
        <source>This attempt: %1 (%2 before it)</source>
        <translation>Τωρινή προσπάθεια: %1 (%2 πριν)</translation>
    </message>
    <message>
        <source>Longest: this one, %1</source>
        <translation>Ρεκόρ: η τωρινή, %1</translation>
    </message>
    <message>
        <source>Longest: %1, from %2</source>
        <translation>Ρεκόρ: %1, από %2</translation>
    </message>
    <message>
        <source>Longest: none yet</source>
        <translation>Ρεκόρ: κανένα ακόμα</translation>
    </message>
    <message>
        <source>&amp;Journal of:</source>
        <translation>&amp;Ημερολόγιο:</translation>
    </message>
    <message>
        <source>S&amp;how:</source>
        <translation>Εμ&amp;φάνιση:</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Επεξεργασία…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Log a craving…</source>
        <translation>&amp;Καταγραφή λιγούρας…</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>Καταχωρίσεις ημερολογίου</translation>
    </message>
</context>
<context>
    <name>ashtally::JournalStore</name>
    <message>
        <source>The journal file %1 could not be read when Ashtally started, so Ashtally leaves it as it is. What you log now is kept only until Ashtally closes.</source>
        <translation>Το αρχείο ημερολογίου %1 δεν διαβάστηκε κατά την εκκίνηση του Ashtally, γι&apos; αυτό το Ashtally το αφήνει όπως είναι. Ό,τι καταγράφεις τώρα κρατιέται μόνο μέχρι να κλείσει το Ashtally.</translation>
    </message>
</context>
<context>
    <name>ashtally::LinksPage</name>
    <message>
        <source>Links:</source>
        <translation>Ιστοσελίδες:</translation>
    </message>
</context>
<context>
    <name>ashtally::MessageGathering</name>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… και %n ακόμη.</numerusform>
            <numerusform>… και %n ακόμη.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ashtally::MilestoneOptionsPage</name>
    <message>
        <source>days</source>
        <translation>ημέρες</translation>
    </message>
    <message>
        <source>&amp;First 72 hours not smoked</source>
        <translation>&amp;Πρώτες 72 ώρες:</translation>
    </message>
    <message>
        <source>&amp;Cigarettes not smoked, every:</source>
        <translation>&amp;Τσιγάρα που αποφεύχθηκαν, ανά:</translation>
    </message>
    <message>
        <source>&amp;Money saved, each:</source>
        <translation>&amp;Χρήματα που δεν ξοδέψαμε, ανα:</translation>
    </message>
    <message>
        <source>&amp;interest rate %</source>
        <translation>επιτό&amp;κιο %</translation>
    </message>
    <message>
        <source>&amp;Life saved, every:</source>
        <translation>&amp;Ζωή κερδισμένη, ανά:</translation>
    </message>
    <message>
        <source>Min/cig not smo&amp;ked:</source>
        <translation>&amp;Λεπτά κέρδος/τσιγ.:</translation>
    </message>
    <message>
        <source>&amp;Days quit, every:</source>
        <translation>Ανά &amp;ημέρες χωρίς τσιγάρο:</translation>
    </message>
    <message>
        <source>Mo&amp;nths quit, every:</source>
        <translation>Ανά &amp;μήνες χωρίς τσιγάρο:</translation>
    </message>
    <message>
        <source>&amp;Annual quit date</source>
        <translation>&amp;Ανά έτος:</translation>
    </message>
    <message>
        <source>&amp;Health milestones</source>
        <translation>Γιορτές &amp;υγείας</translation>
    </message>
    <message>
        <source>&amp;Set Defaults</source>
        <translation>Χρησιμοποίηση π&amp;ροεπιλογών</translation>
    </message>
    <message>
        <source>%1: text</source>
        <translation>%1: κείμενο</translation>
    </message>
</context>
<context>
    <name>ashtally::MilestonesModel</name>
    <message>
        <source>Who</source>
        <translation>Ποιός</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Πότε</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Πού</translation>
    </message>
</context>
<context>
    <name>ashtally::MilestonesPage</name>
    <message>
        <source>Milestones</source>
        <translation>Γιορτές</translation>
    </message>
</context>
<context>
    <name>ashtally::NewAttemptDialog</name>
    <message>
        <source>Start a new attempt</source>
        <translation>Νέα προσπάθεια</translation>
    </message>
    <message>
        <source>Every attempt counts. The attempt of %1 since %2 (%3) is kept in the journal, with its slips, and a new one starts.</source>
        <translation>Κάθε προσπάθεια μετράει. Η προσπάθεια (%1) από %2 (%3) φυλάγεται στο ημερολόγιο, μαζί με τα παρασπατήματά της, και αρχίζει μια νέα.</translation>
    </message>
    <message>
        <source>%1 has not quit yet, so there is no attempt to keep; the quit moment moves to the one you give.</source>
        <translation>Δεν έχει γίνει ακόμα διακοπή (%1), οπότε δεν υπάρχει προσπάθεια να φυλαχτεί· η ημέρα κοψίματος γίνεται αυτή που δίνεις.</translation>
    </message>
    <message>
        <source>The new attempt starts:</source>
        <translation>Η νέα προσπάθεια αρχίζει:</translation>
    </message>
</context>
<context>
    <name>ashtally::ProgramOptionsPage</name>
    <message>
        <source>&amp;Run on startup</source>
        <translation>Άνοιγμα εφαρμογής με κάθε &amp;σύνδεση</translation>
    </message>
    <message>
        <source>&amp;Today page text:</source>
        <translation>Κείμενο &amp;υποδοχής:</translation>
    </message>
    <message>
        <source>&amp;Links:</source>
        <translation>&amp;Ιστοσελίδες:</translation>
    </message>
    <message>
        <source>&amp;Clipboard text:</source>
        <translation>Κείμενο για επικόλληση στο &amp;πρόχειρο:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
</context>
<context>
    <name>ashtally::ProgressChartView</name>
    <message>
        <source>Progress chart</source>
        <translation>Διάγραμμα προόδου</translation>
    </message>
    <message>
        <source>Cravings a week</source>
        <translation>Λιγούρες την εβδομάδα</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Χρήματα</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Τσιγάρα</translation>
    </message>
    <message>
        <source>Life regained (days)</source>
        <translation>Ζωή (ημέρες)</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>Γιορτές</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Ανάρρωση</translation>
    </message>
    <message>
        <source>%1 milestones %2 recovery, filled once reached. Cravings a week (at most %3): %4 beaten %5 smoked</source>
        <translation>%1 γιορτές %2 ανάρρωση, γεμάτη όταν επιτευχθεί. Λιγούρες την εβδομάδα (έως %3): %4 ξεπεράστηκαν %5 με τσιγάρο</translation>
    </message>
    <message>
        <source>%1: %2 saved, %3 cigarettes not smoked, %4 days of life regained</source>
        <translation>%1: %2 εξοικονομήθηκαν, %3 τσιγάρα δεν καπνίστηκαν, %4 ημέρες ζωής κερδήθηκαν</translation>
    </message>
    <message>
        <source>Week of %1: %2 beaten, %3 smoked</source>
        <translation>Εβδομάδα από %1: %2 ξεπεράστηκαν, %3 με τσιγάρο</translation>
    </message>
</context>
<context>
    <name>ashtally::ProgressPage</name>
    <message>
        <source>Progress &amp;of:</source>
        <translation>Πρόοδος &amp;του:</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Διάστημα:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Μήνας</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Έτος</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Επόμενο έτος</translation>
    </message>
    <message>
        <source>Progress as a table</source>
        <translation>Η πρόοδος σε πίνακα</translation>
    </message>
    <message>
        <source>Show as &amp;table</source>
        <translation>Ως &amp;πίνακας</translation>
    </message>
    <message>
        <source>Save as &amp;picture…</source>
        <translation>&amp;Αποθήκευση εικόνας…</translation>
    </message>
    <message>
        <source>Share &amp;card…</source>
        <translation>&amp;Κάρτα…</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Πρόοδος</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Εικόνα PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Σχέδιο SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>progress.png</source>
        <translation>proodos.png</translation>
    </message>
</context>
<context>
    <name>ashtally::ProgressTableModel</name>
    <message>
        <source>%1 (ahead)</source>
        <translation>%1 (στο μέλλον)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Εξοικονομημένα χρήματα</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Τσιγάρα που δεν καπνίστηκαν</translation>
    </message>
    <message>
        <source>Life regained (days)</source>
        <translation>Κερδισμένη ζωή (ημέρες)</translation>
    </message>
</context>
<context>
    <name>ashtally::QuitReasonsPage</name>
    <message>
        <source>&amp;Why I have quit smoking:</source>
        <translation>&amp;Γιατί έκοψα το κάπνισμα:</translation>
    </message>
</context>
<context>
    <name>ashtally::QuittersModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Quit date</source>
        <translation>Ημέρα κοψίματος</translation>
    </message>
</context>
<context>
    <name>ashtally::ShareCardDialog</name>
    <message>
        <source>Share card</source>
        <translation>Κάρτα προόδου</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Αποθήκευση…</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>Α&amp;ντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>Save the share card</source>
        <translation>Αποθήκευση της κάρτας προόδου</translation>
    </message>
    <message>
        <source>share-card.png</source>
        <translation>karta-proodou.png</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Εικόνα PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ashtally::SideBar</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>Γιορτές</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Quit Reasons</source>
        <translation>Λόγοι</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Συνδέσεις</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Εγώ</translation>
    </message>
    <message>
        <source>My Buddies</source>
        <translation>Οι φίλοι μου</translation>
    </message>
    <message>
        <source>Program Options</source>
        <translation>Επιλογές προγράμματος</translation>
    </message>
    <message>
        <source>Milestone Options</source>
        <translation>Επιλογές γιορτών</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Υγεία</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Ημερολόγιο</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Σελίδες</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Πρόοδος</translation>
    </message>
</context>
<context>
    <name>ashtally::TMainForm</name>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>the quitters (%1)</source>
        <translation>όσοι έκοψαν το κάπνισμα (%1)</translation>
    </message>
    <message>
        <source>the options and the window placement (%1)</source>
        <translation>οι επιλογές και η θέση του παραθύρου (%1)</translation>
    </message>
    <message>
        <source>Your data could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των δεδομένων σας.</translation>
    </message>
    <message>
        <source>If you quit without saving, what changed since the program started is lost:</source>
        <translation>Αν βγείτε χωρίς αποθήκευση, ό,τι άλλαξε από την εκκίνηση του προγράμματος χάνεται:</translation>
    </message>
    <message>
        <source>The program ends without saving; what changed since it started is lost:</source>
        <translation>Το πρόγραμμα τερματίζεται χωρίς αποθήκευση· ό,τι άλλαξε από την εκκίνησή του χάνεται:</translation>
    </message>
    <message>
        <source>the journal entries not yet written (%1)</source>
        <translation>οι εγγραφές του ημερολογίου που δεν έχουν γραφτεί ακόμα (%1)</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Νέα προσπάθεια</translation>
    </message>
    <message>
        <source>&amp;Quit without saving</source>
        <translation>Έ&amp;ξοδος χωρίς αποθήκευση</translation>
    </message>
</context>
<context>
    <name>ashtally::TMileForm</name>
    <message>
        <source>Congratulations!</source>
        <translation>Συγχαρητήρια!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>Keep going!</source>
        <translation>Συνέχισε έτσι!</translation>
    </message>
</context>
<context>
    <name>ashtally::TemplateMarks</name>
    <message>
        <source>Placeholder &quot;%1&quot;: %2</source>
        <translation>Σύμβολο κράτησης θέσης &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1, placeholder &quot;%2&quot;: %3</source>
        <translation>%1, σύμβολο κράτησης θέσης &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ashtally::TodayErrorStrip</name>
    <message>
        <source>fix it on Program Options</source>
        <translation>διόρθωσέ το στις Επιλογές προγράμματος</translation>
    </message>
    <message>
        <source>The Today text has an error — %1</source>
        <translation>Το κείμενο υποδοχής έχει λάθος — %1</translation>
    </message>
</context>
<context>
    <name>ashtally::TodayPage</name>
    <message>
        <source>Log a craving of the quitter chosen beside</source>
        <translation>Καταγραφή λιγούρας για όποιον έχει επιλεγεί δίπλα</translation>
    </message>
    <message>
        <source>Copy &amp;text to clipboard</source>
        <translation>Επικόλληση στο &amp;πρόχειρο</translation>
    </message>
    <message>
        <source>&amp;Copy statistics to clipboard</source>
        <translation>&amp;Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>Show &amp;milestone window</source>
        <translation>Προβολή παραθύρου &amp;εορτής</translation>
    </message>
    <message>
        <source>C&amp;raving</source>
        <translation>&amp;Λιγούρα</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Whose statistics</source>
        <translation>Στατιστικά του ατόμου</translation>
    </message>
</context>
<context>
    <name>ashtally::TrayController</name>
    <message>
        <source>Log a craving…</source>
        <translation>Καταγραφή λιγούρας…</translation>
    </message>
    <message>
        <source>%1 — not quit yet</source>
        <translation>%1 — δεν έχω κόψει ακόμα</translation>
    </message>
    <message>
        <source>%1 — 1 hour quit</source>
        <translation>%1 — 1 ώρα χωρίς τσιγάρο</translation>
    </message>
    <message>
        <source>%1 — %2 hours quit</source>
        <translation>%1 — %2 ώρες χωρίς τσιγάρο</translation>
    </message>
    <message>
        <source>%1 — 1 day quit</source>
        <translation>%1 — 1 ημέρα χωρίς τσιγάρο</translation>
    </message>
    <message>
        <source>%1 — %2 days quit</source>
        <translation>%1 — %2 ημέρες χωρίς τσιγάρο</translation>
    </message>
</context>
<context>
    <name>ashtally::TriggerBars</name>
    <message>
        <source>%1: %2 cravings, strength %3 on average</source>
        <translation>%1: %2 λιγούρες, μέση ένταση %3</translation>
    </message>
    <message>
        <source>No cravings logged yet.</source>
        <translation>Δεν έχουν καταγραφεί λιγούρες ακόμα.</translation>
    </message>
</context>
<context>
    <name>ashtally::WelcomePanel</name>
    <message>
        <source>Welcome to Ashtally!</source>
        <translation>Καλώς ήρθες στο Ashtally!</translation>
    </message>
    <message>
        <source>Tell Ashtally about your quit, and your own figures appear below at once. You can change them later under Me.</source>
        <translation>Πες στο Ashtally πότε και πόσο κάπνιζες, και τα δικά σου στοιχεία εμφανίζονται αμέσως από κάτω. Μπορείς να τα αλλάξεις αργότερα στο «Εγώ».</translation>
    </message>
    <message>
        <source>I quit just now</source>
        <translation>Το έκοψα μόλις τώρα</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>Τώ&amp;ρα</translation>
    </message>
    <message>
        <source>Show my &amp;figures</source>
        <translation>&amp;Δείξε τα στοιχεία μου</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>Το ό&amp;νομά σου (γενική κλίση):</translation>
    </message>
    <message>
        <source>&amp;When you quit:</source>
        <translation>Πό&amp;τε το έκοψες:</translation>
    </message>
    <message>
        <source>Quit time</source>
        <translation>Ώρα κοψίματος</translation>
    </message>
    <message>
        <source>Cigarettes smoked &amp;each day:</source>
        <translation>Τσιγάρα που κάπνιζες την &amp;ημέρα:</translation>
    </message>
    <message>
        <source>Cigarettes &amp;per pack:</source>
        <translation>Τσιγάρα ανά πα&amp;κέτο:</translation>
    </message>
    <message>
        <source>C&amp;ost of each pack:</source>
        <translation>Τι&amp;μή πακέτου:</translation>
    </message>
</context>
</TS>
